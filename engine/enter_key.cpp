// Enter: commit, then the field's Enter rule and the fixed country rules name the next field.
#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/navigation.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kDescriptionType = 6;

// The fixed field numbers of the delivered application: the home country, the fields an
// address in the US does not need, and the same for the second address.
constexpr int kHomeCountryField = 15;
constexpr int kHomeFieldsForeignOnly[] = {20, 23, 26};
constexpr int kSecondCountryField = 33;
constexpr int kSecondFieldForeignOnly = 38;

// Enter on an empty code field empties its description field too.
void clearDescriptionField(Engine& e) {
    const int description = e.currentField + 1;
    e.answers.clear(description);
    const FieldDefinition& def = fieldDef(e, description);
    e.fieldRow = def.row;
    e.fieldCol = def.column;
    e.fieldLen = def.length;
    setColour(e, fieldColour);
    locate(e, e.fieldRow, e.fieldCol);
    drawBrackets(e);
    setColour(e, normalColour);
}

void stepToNextField(Engine& e) {
    e.currentField += 1;
    if (!isOnCurrentPage(e, e.currentField)) {
        e.currentPage += 1;
        e.currentField = pageFirstField(e, e.currentPage);
    }
}

void locateThePage(Engine& e) {
    if (!isOnCurrentPage(e, e.currentField)) e.currentPage = findPageOfField(e, e.currentField, e.currentPage);
}

void applyEnterRule(Engine& e) {
    const FieldDefinition& def = fieldDef(e, e.currentField);
    const bool answered = e.answers.filled(e.currentField);
    switch (def.enterRule) {
    case 1: e.currentField = answered ? def.jumpTarget : e.currentField + 1; locateThePage(e); break;
    case 2: e.currentField = answered ? e.currentField + 1 : def.jumpTarget; locateThePage(e); break;
    case 8: e.currentField = def.jumpTarget; locateThePage(e); break;
    case 9: break;
    default: stepToNextField(e); break;
    }
}

void applyCountryRules(Engine& e) {
    const int f = e.currentField;
    const bool homeForeignOnly = f == kHomeFieldsForeignOnly[0] || f == kHomeFieldsForeignOnly[1] ||
                                 f == kHomeFieldsForeignOnly[2];
    if (homeForeignOnly && e.answers[kHomeCountryField] == "US") e.currentField += 1;
    else if (f == kSecondFieldForeignOnly && e.answers[kSecondCountryField] == "US") e.currentField += 1;
}

}  // namespace

Step enterKey(Engine& e) {
    commitField(e);
    e.pendingEnter = false;
    if (e.nextFieldType == kDescriptionType && !e.answers.filled(e.currentField)) clearDescriptionField(e);
    applyEnterRule(e);
    applyCountryRules(e);
    return Step::CheckPosition;
}

}  // namespace tov
