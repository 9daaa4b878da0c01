#pragma once

#include <string>

#include "engine/engine.hpp"

namespace tov {

// The slot of message m: only the group ends decide (m <= 36: m - 3; <= 98: m - 17;
// <= 161: m - 49; <= 240: m - 68; otherwise m - 78). Slots outside 0..400 give -1.
int messageSlot(int messageNumber);
// The 80-character text of message m (blanks for a message that is not loaded).
const std::string& messageText(const Engine& e, int messageNumber);
void loadMessageTable(Engine& e);

}  // namespace tov
