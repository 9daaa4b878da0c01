// A typed character goes into the edit line, echoed on row 1 and in the field's brackets.
#include <algorithm>
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/navigation.hpp"

namespace tov {

namespace {

constexpr int kTickBoxMessage = 135;
constexpr int kTooLongMessage = 136;

// Length alone does not decide: a one-character field of type 6 or above keeps the character typed
// instead of getting an X.
bool isTickBox(const Engine& e) { return e.fieldLen == 1 && e.fieldType < 6; }

}  // namespace

console::Key upperCaseKey(const console::Key& key) {
    if (key.empty()) return key;
    char c = key[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return console::characterKey(c);
}

// A type outside the list still gets capitals when nextFieldType is 6, so the answer depends on
// two fields, not one.
bool forcesCapitals(int fieldType, int nextFieldType) {
    switch (fieldType) {
    case 6: case 9: case 12: case 15: case 17: case 27: return true;
    default: return nextFieldType == 6;
    }
}

Step typeCharacter(Engine& e, const console::Key& key) {
    if (e.pendingEnter) return enterKey(e);
    console::Key typed = key;
    if (isTickBox(e) && typed != " ") typed = "X";
    else if (forcesCapitals(e.fieldType, e.nextFieldType)) typed = upperCaseKey(typed);

    const int length = static_cast<int>(e.editLine.size());
    if (e.editLine.empty()) e.cursorPos = 1;
    // The insert throws for an index past the end, so the position must lie in 1 to length + 1.
    e.cursorPos = std::clamp(e.cursorPos, 1, length + 1);
    // A key typed on the last character goes after it, never before it.
    if (e.cursorPos == length) e.cursorPos = length + 1;
    e.editLine.insert(static_cast<std::size_t>(e.cursorPos - 1), typed);
    e.cursorPos += 1;

    locate(e, 1, 1);
    printCut(e, e.editLine, console::kColumns);
    locate(e, e.fieldRow, e.fieldCol + 1);
    print(e, std::string_view(e.editLine).substr(0, static_cast<std::size_t>(std::max(0, e.fieldLen))));

    const int newLength = static_cast<int>(e.editLine.size());
    // Tested before the overflow: with fieldLen 60, the 60th character already wraps a type-20
    // field, while another type keeps it and is warned at the 61st.
    if (newLength >= e.fieldLen && e.fieldType == 20) return wrapIntoNextField(e);
    if (newLength > e.fieldLen) overflowWarning(e);
    if (e.cursorPos < static_cast<int>(e.editLine.size()) + 1) showCursor(e);
    return Step::KeyboardLoop;
}

void overflowWarning(Engine& e) {
    e.console.beep();
    setColour(e, editLineColour);
    // The surplus character is still in the line, so its size is the column to blank; after
    // pop_back this would wipe the last one kept.
    locate(e, 1, static_cast<int>(e.editLine.size()));
    print(e, " ");
    setColour(e, normalColour);
    e.editLine.pop_back();
    e.cursorPos -= 1;
    showMessage(e, e.fieldLen == 1 ? kTickBoxMessage : kTooLongMessage);
}

}  // namespace tov
