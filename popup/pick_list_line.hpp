#pragma once

#include <string>
#include <string_view>

#include "popup/pick_list_index.hpp"

namespace tov {

// A list line holds at most this many characters of text.
inline constexpr std::size_t kPickListLineLimit = 75;

// The text of a list line: the shown columns at their full widths, two blanks after each.
// A last column that would reach the limit is cut there and gets no blanks.
std::string pickListLineText(std::string_view record, const PickListIndex& index);

}  // namespace tov
