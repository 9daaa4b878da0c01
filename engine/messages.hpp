#pragma once

#include <array>
#include <string>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

// The slot of message m: only the group ends decide (m <= 36: m - 3; <= 98: m - 17;
// <= 161: m - 49; <= 240: m - 68; otherwise m - 78). Slots outside 0..400 give -1.
int messageSlot(int messageNumber);
// The 80-character text of message m (blanks for a message that is not loaded).
const std::string& messageText(const Engine& e, int messageNumber);
// MESSAGES.<ext> into the message table (once, at start-up).
void loadMessageTable(Engine& e);
// The table from the file's records: record 1 names the last message, message m is record
// m + 1, each group read to its end and the last group to the last message. Returns the last
// message; raises DataSetError naming `name` for a file without records or a last message
// beyond the table.
int readMessageTable(console::RandomFile& file, const std::string& name,
                     std::array<std::string, kMessageSlots>& messages);

}  // namespace tov
