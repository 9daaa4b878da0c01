/*
 * Reads the message file into a fixed table and finds a message's text by its number. Loading and
 * lookup both go through messageSlot, so they agree on where a message lies. Lookups depend on
 * loadMessageTable having filled the table; a number without a slot gives blanks.
 */
#include "engine/messages.hpp"

#include "console/numbers.hpp"
#include "engine/data_set_error.hpp"

namespace tov {

namespace {

const std::string kBlankMessage(kMessageLength, ' ');

}  // namespace

// The number is not checked against the message groups, so two numbers can share a slot: 36 - 3
// and 50 - 17 both give 33.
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
    const std::string name = "MESSAGES." + e.fileExt;
    console::RandomFile file = e.console.files().openRandom(name, kMessageLength);
    e.lastMessage = readMessageTable(file, name, e.messages);
    file.close();
}

int readMessageTable(console::RandomFile& file, const std::string& name,
                     std::array<std::string, kMessageSlots>& messages) {
    // Blanking the whole table first leaves blanks for the messages that the loop below does not
    // read.
    messages.fill(kBlankMessage);
    if (file.recordCount() == 0) throw DataSetError(name + ": the file holds no message");
    const int lastMessage = roundToInt(numericValue(file.read(1)));
    if (lastMessage > kHighestMessage)
        throw DataSetError(name + ": record 1 names message " + std::to_string(lastMessage) +
                           " as the last; the table holds messages up to " + std::to_string(kHighestMessage));
    // Only the last group is cut short at lastMessage; the groups before it are read to their own
    // end, whatever record 1 says.
    for (const MessageGroup& group : kMessageGroups) {
        const bool lastGroup = group.last == kHighestMessage;
        for (int m = group.first; m <= (lastGroup ? lastMessage : group.last); ++m) {
            const int slot = messageSlot(m);
            // Message 3 falls on slot 0, which is not loaded because composed messages are written
            // there.
            if (slot >= 1) file.read(m + 1, messages[static_cast<std::size_t>(slot)]);
        }
    }
    return lastMessage;
}

}  // namespace tov
