// The cursor inside the edit line: its mark on row 1, the cursor keys and deleting.
#include <algorithm>
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/keyboard.hpp"
#include "engine/navigation.hpp"

namespace tov {

namespace {

int editLength(const Engine& e) { return static_cast<int>(e.editLine.size()); }

// The character under the cursor; none after the end.
std::string_view characterAtCursor(const Engine& e) {
    // The cursor position counts from 1 and may stand one past the text, where there is nothing to
    // show: in "ABC", 3 gives "C" and 4 gives an empty view.
    if (e.cursorPos < 1 || e.cursorPos > editLength(e)) return {};
    return std::string_view(e.editLine).substr(static_cast<std::size_t>(e.cursorPos - 1), 1);
}

std::string_view restFromCursor(const Engine& e) {
    if (e.cursorPos < 1 || e.cursorPos > editLength(e)) return {};
    return std::string_view(e.editLine).substr(static_cast<std::size_t>(e.cursorPos - 1));
}

}  // namespace

// The whole line is printed in the normal colour first, then the one character under the cursor
// again in the active colour; that second print is the mark.
void showCursor(Engine& e) {
    setColour(e, normalColour);
    locate(e, 1, 1);
    printCut(e, e.editLine, console::kColumns);
    setColour(e, activeFieldColour);
    locate(e, 1, e.cursorPos);
    print(e, characterAtCursor(e));
    setColour(e, normalColour);
}

void placeCursorAtEditPosition(Engine& e) {
    const int length = editLength(e);
    // A key typed on the last character goes after it (see typeCharacter).
    const int next = length == 0 ? 1 : e.cursorPos >= length ? length + 1 : std::max(e.cursorPos, 1);
    // fieldCol is the opening bracket, so character n stands at fieldCol + n. With five characters
    // typed, cursorPos 3 gives 3, while 5 and 6 both give 6.
    locate(e, e.fieldRow, e.fieldCol + next);
}

// Must run before cursorPos changes, because it repaints the character at the old position.
void hideCursor(Engine& e) {
    setColour(e, normalColour);
    locate(e, 1, e.cursorPos);
    print(e, characterAtCursor(e));
}

Step deleteAtCursor(Engine& e) {
    if (e.editLine.empty()) return Step::KeyboardLoop;
    e.cursorPos = std::clamp(e.cursorPos, 1, editLength(e) + 1);
    // Past the end there is no character to remove, so the last one goes: "ABC" at 4 loses its
    // "C".
    if (e.cursorPos == editLength(e) + 1) e.cursorPos -= 1;
    e.editLine.erase(static_cast<std::size_t>(e.cursorPos - 1), 1);

    // The text closes up by one, so the rest is reprinted from the cursor on row 1 and in the
    // field, and a blank covers the old last character. "ABCD" at 2 becomes "ACD": "CD" is
    // reprinted from position 2 and position 4 is blanked.
    setColour(e, normalColour);
    locate(e, 1, e.cursorPos);
    printCut(e, restFromCursor(e), console::kColumns - e.cursorPos + 1);
    locate(e, e.fieldRow, e.fieldCol + e.cursorPos);
    printCut(e, restFromCursor(e), e.fieldLen - e.cursorPos + 1);
    setColour(e, editLineColour);
    locate(e, 1, editLength(e) + 1);
    printLine(e, " ");
    setColour(e, activeFieldColour);
    locate(e, e.fieldRow, e.fieldCol + editLength(e) + 1);
    print(e, " ");
    setColour(e, normalColour);

    if (e.cursorPos > 1) e.cursorPos -= 1;
    if (e.cursorPos < editLength(e)) showCursor(e);
    return Step::KeyboardLoop;
}

Step cursorLeft(Engine& e) {
    hideCursor(e);
    if (e.cursorPos > 1) e.cursorPos -= 1;
    else e.console.beep();
    showCursor(e);
    return Step::KeyboardLoop;
}

Step cursorRight(Engine& e) {
    hideCursor(e);
    // One past the end is still a valid position, so from the last character the first press goes
    // there and the second leaves the field.
    if (e.cursorPos >= editLength(e) + 1) return nextField(e);
    e.cursorPos += 1;
    showCursor(e);
    return Step::KeyboardLoop;
}

Step cursorHome(Engine& e) {
    hideCursor(e);
    e.cursorPos = 1;
    showCursor(e);
    return Step::KeyboardLoop;
}

Step cursorEnd(Engine& e) {
    hideCursor(e);
    // No mark is drawn here, as no character stands past the end.
    e.cursorPos = editLength(e) + 1;
    return Step::KeyboardLoop;
}

}  // namespace tov
