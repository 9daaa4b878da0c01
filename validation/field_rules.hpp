/*
 * Declares check rules that share one signature, so that a table can hold them as function
 * pointers indexed by type code. fieldRuleOf picks the rule, and its caller passes the engine and
 * the field's FieldUnderCheck and gets a Verdict back. Codes 20, 24 and 26 have no rule, so
 * fieldRuleOf gives null for them and a caller must test for that before calling.
 */
#pragma once

#include "engine/engine.hpp"
#include "validation/field_under_check.hpp"
#include "validation/verdict.hpp"

namespace tov {

// The check rules selected by the type code of a field (ENTRY 23-24). Each accepts or
// returns the failure to report; the pass does the reporting.
using FieldRule = Verdict (*)(Engine&, const FieldUnderCheck&);

Verdict code00EitherAnswered(Engine& e, const FieldUnderCheck& f);
Verdict code01AnsweredWhenRequired(Engine& e, const FieldUnderCheck& f);
// Two or more answers fail whatever the condition field says; only an empty group falls back on
// requirementRule.
Verdict code02ExactlyOneOfGroup(Engine& e, const FieldUnderCheck& f);
Verdict code03AtMostOneOfGroup(Engine& e, const FieldUnderCheck& f);
Verdict code04AtLeastOneOfGroup(Engine& e, const FieldUnderCheck& f);
Verdict code05AllOrNoneOfGroup(Engine& e, const FieldUnderCheck& f);
// Makes the checked field current and changes answers, so it does more than judge. An unknown code
// suspends the pass instead of failing.
Verdict code06Description(Engine& e, const FieldUnderCheck& f);
Verdict code07SocialNumber(Engine& e, const FieldUnderCheck& f);
Verdict code08DatePart(Engine& e, const FieldUnderCheck& f);
Verdict code09StateCode(Engine& e, const FieldUnderCheck& f);
Verdict code10Telephone(Engine& e, const FieldUnderCheck& f);
Verdict code11Zip(Engine& e, const FieldUnderCheck& f);
Verdict code12Grade(Engine& e, const FieldUnderCheck& f);
// The comparison is exact, in single precision, with no tolerance for rounding.
Verdict code13Sum(Engine& e, const FieldUnderCheck& f);
Verdict code14ShortDate(Engine& e, const FieldUnderCheck& f);
Verdict code15CertificateOrDiploma(Engine& e, const FieldUnderCheck& f);
Verdict code16GradeLevel(Engine& e, const FieldUnderCheck& f);
Verdict code17TwoCharCode(Engine& e, const FieldUnderCheck& f);
Verdict code18TestScore(Engine& e, const FieldUnderCheck& f);
Verdict code19NumericAmount(Engine& e, const FieldUnderCheck& f);
Verdict code21Check3Table(Engine& e, const FieldUnderCheck& f);
Verdict code22Code00Table(Engine& e, const FieldUnderCheck& f);
Verdict code23GradeOrTests(Engine& e, const FieldUnderCheck& f);
Verdict code25Field92(Engine& e, const FieldUnderCheck& f);
Verdict code27NamedFields(Engine& e, const FieldUnderCheck& f);
Verdict code28MonthYear81To94(Engine& e, const FieldUnderCheck& f);
Verdict code29GradePointAverage(Engine& e, const FieldUnderCheck& f);
Verdict code30Check1Table(Engine& e, const FieldUnderCheck& f);
Verdict code31Check2Matrix(Engine& e, const FieldUnderCheck& f);
// Ignores the field it is given: the sums and brackets use fixed field numbers, and a failure is
// put on field 48.
Verdict code32SumAndBracket(Engine& e, const FieldUnderCheck& f);

// The rule of a type code 0-36, or nothing (no check).
FieldRule fieldRuleOf(int typeCode);

}  // namespace tov
