// The rules that judge an answer by its written form: identity and telephone numbers,
// codes, grades, scores and amounts.
#include <string>

#include "format/check_format.hpp"
#include "format/mask.hpp"
#include "validation/code_lists.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kMissingOrMalformed = 17;

const std::string& answerOf(const Engine& e, const FieldUnderCheck& f) {
    return e.answers[f.field];
}

// The common shape: a filled answer is judged by `accepted`, an empty one by the
// requirement rule.
template <class Accepted>
Verdict formRule(Engine& e, const FieldUnderCheck& f, Accepted accepted, int wrongForm,
                 int missing) {
    const std::string& answer = answerOf(e, f);
    if (answer.empty()) return requirementRule(e, f, missing);
    return accepted(answer) ? Verdict::accept() : Verdict::fail(wrongForm, f.field);
}

Verdict keywordRule(Engine& e, const FieldUnderCheck& f, std::string_view keyword, int wrongForm,
                    int missing) {
    auto accepted = [keyword](const std::string& a) { return checkFormat(a, keyword); };
    return formRule(e, f, accepted, wrongForm, missing);
}

bool isShortDateCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '\\' || c == '/' || c == ' ';
}

}  // namespace

Verdict code07SocialNumber(Engine& e, const FieldUnderCheck& f) {
    return keywordRule(e, f, "SOCIAL_NUMBER", 198, 208);
}

Verdict code09StateCode(Engine& e, const FieldUnderCheck& f) {
    return formRule(e, f, isStateCode, 212, 211);
}

// A field 3 wide holds an area code; one wider than 6 a telephone number.
Verdict code10Telephone(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = answerOf(e, f);
    if (answer.empty()) return requirementRule(e, f, 181);
    const int width = f.width();
    if (width == 3) return matchMask(answer, "NNN") ? Verdict::accept() : Verdict::fail(209, f.field);
    if (width > 6 && checkFormat(answer, "TELEPHONE")) return Verdict::accept();
    return Verdict::fail(210, f.field);
}

// A malformed ZIP code counts only for the United States (the country four fields before).
Verdict code11Zip(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = answerOf(e, f);
    if (answer.empty()) return requirementRule(e, f, 205);
    if (checkFormat(answer, "ZIP") || e.answers[f.field - 4] != "US") return Verdict::accept();
    return Verdict::fail(204, f.field);
}

// Letter grades A-F except E (tested on the first character only), or O.
Verdict code12Grade(Engine& e, const FieldUnderCheck& f) {
    auto accepted = [](const std::string& a) {
        if (a == "E") return false;
        return (a[0] >= 'A' && a[0] <= 'F') || a == "O";
    };
    return formRule(e, f, accepted, 196, 196);
}

Verdict code14ShortDate(Engine& e, const FieldUnderCheck& f) {
    auto accepted = [](const std::string& a) {
        if (a.size() != 4 && a.size() != 6) return false;
        for (char c : a) {
            if (!isShortDateCharacter(c)) return false;
        }
        return true;
    };
    return formRule(e, f, accepted, 189, kMissingOrMalformed);
}

// An empty answer is required only while the condition field is filled, and then
// reported as a wrong kind, not as missing.
Verdict code15CertificateOrDiploma(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = answerOf(e, f);
    if (!answer.empty()) {
        return answer == "CERT" || answer == "DIP" ? Verdict::accept() : Verdict::fail(214, f.field);
    }
    const int condition = f.conditionField();
    if (condition == kOptional) return Verdict::accept();
    if (condition == kRequired) return Verdict::fail(kMissingOrMalformed, f.field);
    return e.answers.filled(condition) ? Verdict::fail(214, f.field) : Verdict::accept();
}

Verdict code16GradeLevel(Engine& e, const FieldUnderCheck& f) {
    return keywordRule(e, f, "GRADELVL", 206, 213);
}

// A one-character code gets its blank: the stored answer changes.
Verdict code17TwoCharCode(Engine& e, const FieldUnderCheck& f) {
    if (answerOf(e, f).size() == 1) e.answers.set(f.field, answerOf(e, f) + ' ');
    return formRule(e, f, isTwoCharCode, 216, 215);
}

Verdict code18TestScore(Engine& e, const FieldUnderCheck& f) {
    constexpr int kScoreMissing = 237;
    switch (answerOf(e, f).empty() ? 0 : f.subtype()) {
    case 1: return keywordRule(e, f, "SAT", 238, kScoreMissing);
    case 2: return keywordRule(e, f, "ACT", 239, kScoreMissing);
    case 3: return keywordRule(e, f, "ACH", 238, kScoreMissing);
    case 4: return keywordRule(e, f, "TOEFL", 238, kScoreMissing);
    case 5: return keywordRule(e, f, "AP", 240, kScoreMissing);
    default: return requirementRule(e, f, kScoreMissing);
    }
}

Verdict code19NumericAmount(Engine& e, const FieldUnderCheck& f) {
    return keywordRule(e, f, "NUMERIC", 194, kMissingOrMalformed);
}

}  // namespace tov
