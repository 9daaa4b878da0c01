#pragma once

#include "console/keys.hpp"

namespace tov {

// "N" or Escape declines a save or restore question (the key already folded).
inline bool declines(const console::Key& answer) {
    return answer == "N" || answer == console::Key(1, console::ascii::Escape);
}

}  // namespace tov
