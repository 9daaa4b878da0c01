// Type 13: a field whose answer is the sum of earlier fields, computed as it becomes current.
#include <string>

#include "console/numbers.hpp"
#include "engine/action_fields.hpp"
#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

// The sum's digits without the sign position, right-aligned in the field.
std::string sumAnswer(float sum, int fieldLen) {
    std::string digits = numberText(sum).substr(1);
    if (static_cast<int>(digits.size()) < fieldLen)
        digits.insert(0, static_cast<std::size_t>(fieldLen) - digits.size(), ' ');
    return digits;
}

}  // namespace

void computeSum(Engine& e) {
    const FieldDefinition& def = fieldDef(e, e.currentField);
    const int step = def.sumStep;
    const int offset = def.sumOffset;
    const int count = def.groupExtent;
    float sum = 0;
    for (int k = 1; k <= count; ++k)
        sum += static_cast<float>(numericValue(e.answers[e.currentField - 1 - offset - (k - 1) * step]));

    setColour(e, activeFieldColour);
    if (sum != 0) {
        e.answers.set(e.currentField, sumAnswer(sum, e.fieldLen));
        locate(e, e.fieldRow, e.fieldCol + 1);
        print(e, e.answers[e.currentField]);
        return;
    }
    // A sum that falls to 0 empties the field on the screen too, not only in the answers.
    e.answers.clear(e.currentField);
    locate(e, e.fieldRow, e.fieldCol);
    drawBrackets(e);
}

}  // namespace tov
