// Code 06: the description of the code in the source field, filled from its code table.
// Only for the page on screen: the description is written into the field as it is found.
#include "engine/code_description.hpp"
#include "engine/display.hpp"
#include "validation/field_rules.hpp"

namespace tov {

Verdict code06Description(Engine& e, const FieldUnderCheck& f) {
    if (e.entryMode == EntryMode::Checking && e.currentPage != e.pageShown) return Verdict::accept();
    const int source = f.conditionField();
    if (!e.answers.filled(source)) return Verdict::accept();

    e.currentField = f.field;
    capitaliseAnswer(e, source);
    const DescriptionLookup lookup = lookUpDescription(e, DescriptionCaller::CheckRule);
    // An unknown code has already made the source field current, with message 193.
    if (!lookup.found) return Verdict::suspend(lookup.resume);
    // A code with a blank description.
    if (e.answers[f.field].starts_with(' ')) return Verdict::fail(193, source);
    redrawField(e);
    return Verdict::accept();
}

}  // namespace tov
