#include "engine/messages.hpp"

#include "console/numbers.hpp"
#include "engine/data_set_error.hpp"

namespace tov {

namespace {

const std::string kBlankMessage(kMessageLength, ' ');

void loadMessage(Engine& e, console::RandomFile& file, int message) {
    const int slot = messageSlot(message);
    if (slot >= 1) e.messages[static_cast<std::size_t>(slot)] = file.read(message + 1);
}

}  // namespace

int messageSlot(int m) {
    int slot = 0;
    if (m <= 36) slot = m - 3;
    else if (m <= 98) slot = m - 17;
    else if (m <= 161) slot = m - 49;
    else if (m <= 240) slot = m - 68;
    else slot = m - 78;
    return slot >= 0 && slot < kMessageSlots ? slot : -1;
}

const std::string& messageText(const Engine& e, int messageNumber) {
    const int slot = messageSlot(messageNumber);
    return slot >= 0 ? e.messages[static_cast<std::size_t>(slot)] : kBlankMessage;
}

void loadMessageTable(Engine& e) {
    e.messages.fill(kBlankMessage);
    console::RandomFile file = e.console.files().openRandom("MESSAGES." + e.fileExt, kMessageLength);
    if (file.recordCount() == 0) throw DataSetError("MESSAGES." + e.fileExt + ": the file holds no message");
    e.lastMessage = roundToInt(numericValue(file.read(1)));
    if (e.lastMessage > kHighestMessage)
        throw DataSetError("MESSAGES." + e.fileExt + ": record 1 names message " + std::to_string(e.lastMessage) +
                           " as the last; the table holds messages up to " + std::to_string(kHighestMessage));
    for (const MessageGroup& group : kMessageGroups) {
        const bool lastGroup = group.last == kHighestMessage;
        for (int m = group.first; m <= (lastGroup ? e.lastMessage : group.last); ++m) loadMessage(e, file, m);
    }
    file.close();
}

}  // namespace tov
