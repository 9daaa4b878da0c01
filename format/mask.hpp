#pragma once

#include <initializer_list>
#include <string_view>

namespace tov {

// Does the entry fit the picture mask, character by character? Mask classes:
//   N  a digit            A  a letter a-z or A-Z      -  a hyphen or a blank
//   %  one of "/-\ "      .  a full stop              ,  a comma
// Any other mask character leaves its position unchecked. Lengths must be equal.
bool matchMask(std::string_view entry, std::string_view mask);

// True when the entry fits at least one of the masks.
bool matchesAnyMask(std::string_view entry, std::initializer_list<std::string_view> masks);

}  // namespace tov
