// Row 2, the message line, and row 1, the typing line.
#include <algorithm>
#include <string>

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/messages.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kTypingRow = 1;
constexpr int kMessageRow = 2;

std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(0, count)), ' '); }

}  // namespace

// Writes 79 blanks from column 1, so column 80 is not touched. It leaves the normal colour set,
// and a caller that goes on to write a message has to set the message colour again.
void clearMessageLine(Engine& e) {
    setColour(e, messageColour);
    locate(e, kMessageRow, 1);
    print(e, blanks(79));
    setColour(e, normalColour);
}

// Finds the end of the message by reading the screen back from the last column. A message ending
// in column 20 puts the cursor in column 22, an empty row in column 2, and a full row in the last
// column.
void placeCursorAfterMessage(Engine& e) {
    const console::Screen& screen = e.console.screen();
    int end = console::kColumns;
    while (end > 0 && screen.cell(kMessageRow, end).character == ' ') --end;
    locate(e, kMessageRow, std::min(end + 2, console::kColumns));
}

// Takes the message from messageNo, which has to be set before the call.
void showMessage(Engine& e) {
    e.messageSlotShown = messageSlot(e.messageNo);
    showComposedMessage(e);
}

void showMessage(Engine& e, int messageNumber) {
    e.messageNo = messageNumber;
    showMessage(e);
}

void showComposedMessage(Engine& e) {
    clearMessageLine(e);
    setColour(e, messageColour);
    locate(e, kMessageRow, 1);
    // Slot -1 prints blanks: messageText works out slot -4 for message -1, finds it out of range
    // and returns the blank text.
    print(e, e.messageSlotShown >= 0 ? e.messages[static_cast<std::size_t>(e.messageSlotShown)]
                                     : messageText(e, -1));
    setColour(e, normalColour);
    e.lastMessageNo = e.messageNo;
}

// Slot 0 serves as the buffer for composed text. readMessageTable fills slots from 1 up, so no
// loaded message is overwritten. messageNo is left as it was.
void showComposedMessage(Engine& e, std::string_view text) {
    std::string composed(text.substr(0, kMessageLength));
    composed.resize(kMessageLength, ' ');
    e.messages[0] = composed;
    e.messageSlotShown = 0;
    showComposedMessage(e);
}

void clearEditLine(Engine& e) {
    setColour(e, editLineColour);
    locate(e, kTypingRow, 1);
    print(e, blanks(e.editLen));
    setColour(e, normalColour);
}

// Blanks as many columns as editLine has characters, so editLine must still hold what is on the
// row: call this before shortening or clearing it.
void clearTypingAndShowMessage(Engine& e) {
    setColour(e, editLineColour);
    locate(e, kTypingRow, 1);
    print(e, blanks(static_cast<int>(e.editLine.size())));
    setColour(e, normalColour);
    showMessage(e);
}

void clearTypingAndShowMessage(Engine& e, int messageNumber) {
    e.messageNo = messageNumber;
    clearTypingAndShowMessage(e);
}

void showFieldPrompt(Engine& e) { showMessage(e, fieldDef(e, e.currentField).prompt); }

}  // namespace tov
