// Code 08 (a date or a part of one, by subtype) and code 28 (a month/year of the years
// 81 to 94).
#include <string>

#include "console/numbers.hpp"
#include "engine/page_model.hpp"
#include "format/check_format.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kWrongMonth = 186;
constexpr int kWrongDay = 187;
constexpr int kWrongYear = 188;
constexpr int kDateMissing = 201;
constexpr int kWrongSeparatorOrCharacters = 202;
constexpr int kWrongDate = 203;
constexpr int kMonthYearOutOfOrder = 231;

constexpr int kMonthYearSubtype = 4;

struct YearRange {
    float above;   // exclusive bounds
    float below;
};
constexpr YearRange kAnyTwoDigitYear{9, 100};
constexpr YearRange kYears81To94{80, 95};

bool isMonthYearCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '\\' || c == '/' || c == ' ';
}

// The written form of a month/year answer: the message of its first fault, or 0.
int monthYearFault(const std::string& answer, YearRange years) {
    const std::size_t sep = answer.find_first_of("/-\\");   // a blank is no separator here
    if (sep == std::string::npos || sep == 0) return kWrongSeparatorOrCharacters;
    const auto month = static_cast<float>(numericValue(std::string_view(answer).substr(0, sep)));
    if (!(month > 0 && month < 13)) return kWrongMonth;
    if (answer.size() - sep - 1 < 2) return kWrongYear;
    const auto year = static_cast<float>(numericValue(std::string_view(answer).substr(sep + 1)));
    if (!(year > years.above && year < years.below)) return kWrongYear;
    for (char c : answer) {
        if (!isMonthYearCharacter(c)) return kWrongSeparatorOrCharacters;
    }
    return 0;
}

float monthYearKey(const std::string& answer) {
    const std::size_t sep = answer.find_first_of("/-\\");
    const auto month = static_cast<float>(numericValue(std::string_view(answer).substr(0, sep)));
    const auto year = static_cast<float>(numericValue(std::string_view(answer).substr(sep + 1)));
    return month * 31 + year * 365;
}

bool isMonthYearField(const Engine& e, int field) {
    const FieldDefinition& previous = fieldDef(e, field);
    return previous.typeCode == "08" && previous.subtype == 4;
}

// An earlier month/year may not follow a later one in the field before it. The key
// compared is that of the last accepted month/year answer, kept between checks.
Verdict monthYearInOrder(Engine& e, const FieldUnderCheck& f) {
    const std::string& answer = e.answers[f.field];
    if (const int fault = monthYearFault(answer, kAnyTwoDigitYear)) return Verdict::fail(fault, f.field);
    const float key = monthYearKey(answer);
    const int previous = f.field - 1;
    if (f.field > pageFirstField(e, e.currentPage) && isMonthYearField(e, previous) &&
        key < e.check.lastMonthYearKey) {
        return Verdict::fail(kMonthYearOutOfOrder, previous);
    }
    e.check.lastMonthYearKey = key;
    return Verdict::accept();
}

Verdict keyword(const Engine& e, const FieldUnderCheck& f, std::string_view kw, int message) {
    return checkFormat(e.answers[f.field], kw) ? Verdict::accept() : Verdict::fail(message, f.field);
}

}  // namespace

Verdict code08DatePart(Engine& e, const FieldUnderCheck& f) {
    switch (e.answers.filled(f.field) ? f.subtype() : 0) {
    case 1: return keyword(e, f, "MONTH", kWrongMonth);
    case 2: return keyword(e, f, "DAY", kWrongDay);
    case 3: return keyword(e, f, "YEAR", kWrongYear);
    case kMonthYearSubtype: return monthYearInOrder(e, f);
    case 5: return keyword(e, f, "DATE8", kWrongDate);
    case 6: return keyword(e, f, "DATE8B", kWrongDate);
    default: return requirementRule(e, f, kDateMissing);
    }
}

Verdict code28MonthYear81To94(Engine& e, const FieldUnderCheck& f) {
    const int fault = monthYearFault(e.answers[f.field], kYears81To94);
    return fault ? Verdict::fail(fault, f.field) : Verdict::accept();
}

}  // namespace tov
