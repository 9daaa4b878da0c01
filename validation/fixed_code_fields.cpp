// Fields 84 and 86 hold codes some of which need other answers too.
#include <initializer_list>
#include <string>

#include "validation/run_field_check.hpp"

namespace tov {

namespace {

// Compares whole texts, so an empty answer or one with an extra blank matches no code.
bool isOneOf(const std::string& answer, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        if (answer == code) return true;
    }
    return false;
}

}  // namespace

Verdict checkFixedCodeFields(Engine& e, int field) {
    const std::string& a = e.answers[field];
    const auto& answers = e.answers;
    // One filled field 77 satisfies all of these codes.
    if (isOneOf(a, {"555", "673", "907", "909", "913", "914", "224"}) && !answers.filled(77)) {
        return Verdict::fail(218, field);
    }
    // Either field is enough: 486 with only 82 filled passes, and with both empty it fails with
    // 226.
    if (a == "486" && !answers.filled(81) && !answers.filled(82)) return Verdict::fail(226, field);
    if (a == "153" && !answers.filled(83)) return Verdict::fail(225, field);
    if (a == "873" && !answers.filled(80)) return Verdict::fail(224, field);
    // Here both are needed: 939 with 77 filled and 82 empty fails.
    if (a == "939" && (!answers.filled(77) || !answers.filled(82))) return Verdict::fail(223, field);
    return Verdict::accept();
}

}  // namespace tov
