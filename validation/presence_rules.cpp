// Codes 00 and 01: an answer that must be given, alone or with its condition field.
#include "validation/field_rules.hpp"

namespace tov {

namespace {
constexpr int kRequiredAnswerMissing = 181;
constexpr int kFailWhenConditionEmpty = 99;   // positions 28-29 of code 01
}  // namespace

// With a condition field, one of the two must be answered.
Verdict code00EitherAnswered(Engine& e, const FieldUnderCheck& f) {
    if (e.answers.filled(f.field)) return Verdict::accept();
    const int condition = f.conditionField();
    if (condition == kRequired || e.answers.filled(condition)) return Verdict::accept();
    return Verdict::fail(kRequiredAnswerMissing, f.field);
}

Verdict code01AnsweredWhenRequired(Engine& e, const FieldUnderCheck& f) {
    if (e.answers.filled(f.field)) return Verdict::accept();
    const int condition = f.conditionField();
    if (condition == kOptional) return Verdict::accept();
    const bool conditionFilled = e.answers.filled(condition);
    const bool required = condition == kRequired ||
                          (f.groupExtent() == kFailWhenConditionEmpty ? !conditionFilled
                                                                      : conditionFilled);
    return required ? Verdict::fail(kRequiredAnswerMissing, f.field) : Verdict::accept();
}

}  // namespace tov
