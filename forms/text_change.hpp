#pragma once

#include <cstddef>
#include <string>

namespace tov::forms {

// One change of a text box's text: at offset `at`, `removed` gave way to `inserted`.
// It holds only the characters that changed, never the whole text.
struct TextChange {
    std::size_t at = 0;
    std::string removed;
    std::string inserted;

    std::size_t removedEnd() const { return at + removed.size(); }     // in the text before
    std::size_t insertedEnd() const { return at + inserted.size(); }   // in the text after
};

}  // namespace tov::forms
