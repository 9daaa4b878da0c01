#pragma once

#include "console/keys.hpp"
#include "engine/engine.hpp"

namespace tov {

// The edit line of the current field.
Step typeCharacter(Engine& e, const console::Key& key);
void showCursor(Engine& e);
void hideCursor(Engine& e);
Step deleteAtCursor(Engine& e);
void commitField(Engine& e);
void loadFieldGeometry(Engine& e);
Step wrapIntoNextField(Engine& e);
void overflowWarning(Engine& e);

// Only the key's first character counts; a-z become capitals. An extended key reads as "\0".
console::Key upperCaseKey(const console::Key& key);
// Types whose typed letters become capitals (and the field before a type-6 field).
bool forcesCapitals(int fieldType, int nextFieldType);

}  // namespace tov
