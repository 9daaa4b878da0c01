#pragma once

#include "console/keys.hpp"
#include "engine/engine.hpp"

namespace tov {

// The edit line of the current field.
Step typeCharacter(Engine& e, const console::Key& key);
void showCursor(Engine& e);
void hideCursor(Engine& e);
// The terminal's cursor on the cell of the field where the next typed character goes.
void placeCursorAtEditPosition(Engine& e);
Step deleteAtCursor(Engine& e);
// The cursor keys while the edit line holds text (with nothing typed they move between fields).
Step cursorLeft(Engine& e);
Step cursorRight(Engine& e);   // at the end: commit and the next field
Step cursorHome(Engine& e);
Step cursorEnd(Engine& e);

// The keys that work on the stored answer.
Step loadAnswerForEditing(Engine& e);   // F2 on a field that is not a pick list
Step clearField(Engine& e);             // Esc outside a check pass
Step copyAnswer(Engine& e);             // Ctrl+C
Step cutAnswer(Engine& e);              // Ctrl+B, Ctrl+D, Ctrl+X, Del with nothing typed
Step pasteAnswer(Engine& e);            // Ctrl+V
void commitField(Engine& e);
// The commit without drawing the field again: for the commands that draw the screen themselves
// or come back to the field as it stands.
void commitTypedText(Engine& e);
void loadFieldGeometry(Engine& e);
Step wrapIntoNextField(Engine& e);
void overflowWarning(Engine& e);

// Only the key's first character counts; a-z become capitals. An extended key reads as "\0".
console::Key upperCaseKey(const console::Key& key);
// Types whose typed letters become capitals (and the field before a type-6 field).
bool forcesCapitals(int fieldType, int nextFieldType);

}  // namespace tov
