/*
 * Pairs a field's number with its definition for the check rules, and decides when an empty answer
 * is a failure.
 */
#include "validation/field_under_check.hpp"

#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

FieldUnderCheck::FieldUnderCheck(const Engine& e, int field)
    : field(field), definition(fieldDef(e, field)) {}

Verdict requirementRule(const Engine& e, const FieldUnderCheck& f, int message) {
    const int condition = f.conditionField();
    if (condition == kOptional) return Verdict::accept();
    // 0 is tested first because it is a marker, not a field to look up.
    if (condition == kRequired || e.answers.filled(condition)) {
        return Verdict::fail(message, f.field);
    }
    return Verdict::accept();
}

}  // namespace tov
