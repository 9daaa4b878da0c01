// Fields drawn in the field colour: one field again, or every answer of the page.
#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

void redrawField(Engine& e) {
    setColour(e, fieldColour);
    locate(e, e.fieldRow, e.fieldCol);
    drawBrackets(e);
    locate(e, e.fieldRow, e.fieldCol + 1);
    printCut(e, e.answers[e.currentField], e.fieldLen);
    setColour(e, normalColour);
}

void showPageAnswers(Engine& e) {
    setColour(e, fieldColour);
    for (int f = pageFirstField(e, e.currentPage); f <= pageLastField(e, e.currentPage); ++f) {
        if (!e.answers.filled(f)) continue;
        const FieldDefinition& field = fieldDef(e, f);
        locate(e, field.row, field.column + 1);
        printCut(e, e.answers[f], field.length);
    }
}

}  // namespace tov
