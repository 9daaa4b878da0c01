// Rules tied to fixed field numbers of the delivered application (codes 23, 25, 27, 29).
#include "console/numbers.hpp"
#include "format/check_format.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

float valueOf(const Engine& e, int field) {
    return static_cast<float>(numericValue(e.answers[field]));
}

constexpr int kMissingOrMalformed = 17;

}  // namespace

// Accepted when one of the alternatives to the grade in field 78 is given.
Verdict code23GradeOrTests(Engine& e, const FieldUnderCheck& f) {
    for (int field : {128, 131, 50, 51, 52}) {
        if (e.answers.filled(field)) return Verdict::accept();
    }
    const float gradeAverage = valueOf(e, 127);
    if (e.answers.filled(606) && gradeAverage > 2.99f) return Verdict::accept();
    if (e.answers.filled(607) && gradeAverage > 3.64f) return Verdict::accept();
    if (!e.answers.filled(78)) return Verdict::accept();
    return Verdict::fail(217, f.field);
}

// The checked field's own answer is not consulted.
Verdict code25Field92(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = e.answers[92];
    return answer == "1" || answer == "2" ? Verdict::accept() : Verdict::fail(199, f.field);
}

// "1", "2" or "B" name which of the two fields before it must be answered.
Verdict code27NamedFields(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = e.answers[f.field];
    if (answer.empty()) return Verdict::accept();
    const bool first = e.answers.filled(f.field - 2);
    const bool second = e.answers.filled(f.field - 1);
    const bool accepted = (answer == "1" && first) || (answer == "2" && second) ||
                          (answer == "B" && first && second);
    return accepted ? Verdict::accept() : Verdict::fail(236, f.field);
}

// The limits of fields 140 and 127 are tested before the form.
Verdict code29GradePointAverage(Engine& e, const FieldUnderCheck& f) {
    const float value = valueOf(e, f.field);
    if (f.field == 140 && (value > 4 || value < 0)) return Verdict::fail(234, f.field);
    if (f.field == 127 && (value > 4.5f || value < 0)) return Verdict::fail(233, f.field);
    const std::string& answer = e.answers[f.field];
    if (answer.empty() || !checkFormat(answer, "GPA")) return Verdict::fail(kMissingOrMalformed, f.field);
    return Verdict::accept();
}

}  // namespace tov
