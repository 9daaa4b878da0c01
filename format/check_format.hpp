#pragma once

#include <string_view>

namespace tov {

// Is the entry acceptable for the type keyword ("SOCIAL_NUMBER", "ZIP", "DATE8", ...)?
// The entry is taken exactly as stored; a keyword that is not known yields false.
bool checkFormat(std::string_view entry, std::string_view typeKeyword);

}  // namespace tov
