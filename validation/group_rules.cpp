// Codes 02-05: a group of n + 1 consecutive fields starting at the checked one
// (n = positions 28-29), judged by k, the number of answered fields in it.
#include "validation/field_rules.hpp"

namespace tov {

namespace {

int answeredInGroup(const Engine& e, const FieldUnderCheck& f) {
    int k = 0;
    for (int field = f.field; field <= f.field + f.groupExtent(); ++field) {
        if (e.answers.filled(field)) ++k;
    }
    return k;
}

}  // namespace

Verdict code02ExactlyOneOfGroup(Engine& e, const FieldUnderCheck& f) {
    const int k = answeredInGroup(e, f);
    if (k == 1) return Verdict::accept();
    if (k >= 2) return Verdict::fail(182, f.field);
    return requirementRule(e, f, 182);
}

Verdict code03AtMostOneOfGroup(Engine& e, const FieldUnderCheck& f) {
    return answeredInGroup(e, f) <= 1 ? Verdict::accept() : Verdict::fail(183, f.field);
}

Verdict code04AtLeastOneOfGroup(Engine& e, const FieldUnderCheck& f) {
    return answeredInGroup(e, f) >= 1 ? Verdict::accept() : requirementRule(e, f, 184);
}

Verdict code05AllOrNoneOfGroup(Engine& e, const FieldUnderCheck& f) {
    const int k = answeredInGroup(e, f);
    const bool allOrNone = k == 0 || k == f.groupExtent() + 1;
    return allOrNone ? Verdict::accept() : Verdict::fail(185, f.field);
}

}  // namespace tov
