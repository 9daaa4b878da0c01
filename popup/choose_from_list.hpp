#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace tov {

// The result codes of chooseFromList besides the number of the chosen item.
inline constexpr int kListEscaped = -1;
inline constexpr int kListHelp = -3;

// A list window over a table of text lines (items[n - 1] is item n), each padded to
// `lineWidth`, kept clear of `anchorRow`, opened with `startItem` highlighted. Returns the
// number of the chosen item after Enter, -1 after Esc and -3 after F1. The keyboard is
// polled and the lines are drawn again after every poll.
int chooseFromList(Engine& e, const std::vector<std::string>& items, int lineWidth, int itemCount,
                   int anchorRow, int startItem);

}  // namespace tov
