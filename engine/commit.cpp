// Leaving a field: the edit line becomes the stored answer. A commit never checks the answer.
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr std::size_t kBlankLineLength = 66;

// Blanks only, and no longer than the engine's blank line: an empty answer.
bool isBlankEntry(const std::string& text) {
    return text.size() <= kBlankLineLength && text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void commitField(Engine& e) {
    commitTypedText(e);
    redrawField(e);
}

void commitTypedText(Engine& e) {
    if (e.editLine.empty()) return;
    e.editLen = static_cast<int>(e.editLine.size());
    if (isBlankEntry(e.editLine)) e.editLine.clear();
    e.answers.set(e.currentField, e.editLine);
}

void loadFieldGeometry(Engine& e) {
    const FieldDefinition& def = fieldDef(e, e.currentField);
    e.fieldRow = def.row;
    e.fieldCol = def.column;
    e.fieldLen = def.length;
}

}  // namespace tov
