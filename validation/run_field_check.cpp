/*
 * Chooses a field's check by its type code and runs it. runFieldCheck builds the FieldUnderCheck,
 * fieldRuleOf turns the type number into a table entry, and the rule found there gives the
 * verdict. A field whose code has no rule is accepted.
 */
#include "validation/run_field_check.hpp"

#include <array>

#include "validation/field_rules.hpp"

namespace tov {

namespace {

// The code is the index, so codes without a check must keep their nullptr: without the one at 20,
// code 21 would run the rule of 22.
constexpr std::array<FieldRule, 37> kRules{
    code00EitherAnswered,      // 00
    code01AnsweredWhenRequired,
    code02ExactlyOneOfGroup,
    code03AtMostOneOfGroup,
    code04AtLeastOneOfGroup,
    code05AllOrNoneOfGroup,    // 05
    code06Description,
    code07SocialNumber,
    code08DatePart,
    code09StateCode,
    code10Telephone,           // 10
    code11Zip,
    code12Grade,
    code13Sum,
    code14ShortDate,
    code15CertificateOrDiploma,   // 15
    code16GradeLevel,
    code17TwoCharCode,
    code18TestScore,
    code19NumericAmount,
    nullptr,                   // 20: no check
    code21Check3Table,
    code22Code00Table,
    code23GradeOrTests,
    nullptr,                   // 24
    code25Field92,             // 25
    nullptr,                   // 26
    code27NamedFields,
    code28MonthYear81To94,
    code29GradePointAverage,
    code30Check1Table,         // 30
    code31Check2Matrix,
    code32SumAndBracket,
    nullptr, nullptr, nullptr, nullptr,   // 33-36
};

}  // namespace

// A number outside 0-36 gives null, like an unused code, instead of a read past the table.
FieldRule fieldRuleOf(int typeCode) {
    if (typeCode < 0 || typeCode >= static_cast<int>(kRules.size())) return nullptr;
    return kRules[static_cast<std::size_t>(typeCode)];
}

Verdict runFieldCheck(Engine& e, int field) {
    const FieldUnderCheck f(e, field);
    const FieldRule rule = fieldRuleOf(f.definition.type);
    return rule ? rule(e, f) : Verdict::accept();
}

}  // namespace tov
