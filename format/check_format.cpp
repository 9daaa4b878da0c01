/*
 * Decides whether an entry suits its type keyword by picking a small rule function for it. Date
 * keywords are split off first by their prefix; the others are looked up by exact name in a table.
 * Number rules with limits test the shape with a mask first and the value second, so the value is
 * taken from text already known to be digits.
 */
#include "format/check_format.hpp"

#include <array>
#include <utility>

#include "console/numbers.hpp"
#include "format/calendar_date.hpp"
#include "format/mask.hpp"
#include "format/numeric_amount.hpp"

namespace tov {

namespace {

double valueOf(std::string_view entry) { return numericValue(entry); }

bool inRange(std::string_view entry, double low, double high) {
    const double value = valueOf(entry);
    return value >= low && value <= high;
}

// Shuts out zero, which the one- and two-digit masks let through as "0" or "00".
bool aboveZeroUpTo(std::string_view entry, double high) {
    const double value = valueOf(entry);
    return value > 0 && value <= high;
}

bool isOneOrTwoDigits(std::string_view entry) { return matchesAnyMask(entry, {"N", "NN"}); }

// SAT and ACH scores: three digits, 200 to 800, in steps of ten.
bool isScoreInTens(std::string_view entry) {
    // 650 passes; 655 leaves a remainder of 5 and fails.
    return matchMask(entry, "NNN") && inRange(entry, 200, 800) &&
           roundToInt(valueOf(entry)) % 10 == 0;
}

bool isToeflScore(std::string_view entry) {
    return matchMask(entry, "NNN") && inRange(entry, 200, 800);
}

bool isActScore(std::string_view entry) {
    return isOneOrTwoDigits(entry) && aboveZeroUpTo(entry, 36);
}

bool isApGrade(std::string_view entry) { return matchMask(entry, "N") && inRange(entry, 0, 5); }

bool isMonth(std::string_view entry) { return isOneOrTwoDigits(entry) && aboveZeroUpTo(entry, 12); }

// The month is not considered: 31 is a day of every month here.
bool isDay(std::string_view entry) { return isOneOrTwoDigits(entry) && aboveZeroUpTo(entry, 31); }

bool isYear(std::string_view entry) {
    // Four digits may run from 0000 to 2001; two digits have no range check, so 00 to 99 all pass.
    return (matchMask(entry, "NNNN") && inRange(entry, 0, 2001)) || matchMask(entry, "NN");
}

bool isGradeLevel(std::string_view entry) {
    return isOneOrTwoDigits(entry) && inRange(entry, 8, 12);
}

bool isGradePointAverage(std::string_view entry) {
    // The value has no upper limit here: 9.99 passes.
    return matchesAnyMask(entry, {"N.NN", "N.N", "N.", "N"});
}

bool isSocialNumber(std::string_view entry) {
    // The hyphen in a mask also takes a blank, so the groups may be written with blanks between
    // them.
    return matchesAnyMask(entry, {"NNN-NN-NNNN", "NNNNNNNNN"});
}

bool isTelephone(std::string_view entry) { return matchesAnyMask(entry, {"NNNNNNN", "NNN-NNNN"}); }

bool isZip(std::string_view entry) { return matchesAnyMask(entry, {"NNNNN", "NNNNN-NNNN"}); }

// A month of one or two digits, a separator, two year digits (not checked).
bool isMonthAndYear(std::string_view entry) {
    std::string_view month;
    if (matchMask(entry, "N%NN")) month = entry.substr(0, 1);
    else if (matchMask(entry, "NN%NN")) month = entry.substr(0, 2);
    else return false;
    const double value = valueOf(month);
    // 12/85 passes, 0/85 and 13/85 do not.
    return value > 0 && value < 13;
}

// Exactly one of A, B, C, D and F, in capitals.
bool isLetterGrade(std::string_view entry) {
    // The mask has settled the length at one letter, so these comparisons weigh single characters;
    // a lower-case letter sorts after F and fails.
    return matchMask(entry, "A") && entry >= "A" && entry <= "F" && entry != "E";
}

constexpr std::size_t kShortestDate = 6;
constexpr int kLastYearOfDate8B = 1985;

bool isDate(std::string_view entry, bool onlyUpTo1985) {
    // Refuses 1/1/5, which the reader would otherwise take as 1905. Blanks count towards the six
    // characters.
    if (entry.size() < kShortestDate) return false;
    const auto date = readMonthDayYear(entry);
    return date && (!onlyUpTo1985 || date->year <= kLastYearOfDate8B);
}

// Every type name that starts with "DATE8" is a date check; exactly "DATE8B" also limits the year.
bool isDateKeyword(std::string_view keyword) { return keyword.substr(0, 5) == "DATE8"; }
// Looks at the sixth character alone, so it relies on the caller having seen the "DATE8" prefix.
bool isDate8B(std::string_view keyword) { return keyword.size() == 6 && keyword[5] == 'B'; }

using Rule = bool (*)(std::string_view);

// The array size must equal the number of rows: a spare row would hold an empty name and a null
// rule, which an empty keyword would then call.
constexpr std::array<std::pair<std::string_view, Rule>, 17> kRules{{
    {"SOCIAL_NUMBER", isSocialNumber},
    {"TELEPHONE", isTelephone},
    {"ZIP", isZip},
    {"SAT", isScoreInTens},
    {"ACH", isScoreInTens},
    {"TOEFL", isToeflScore},
    {"ACT", isActScore},
    {"AP", isApGrade},
    {"MONTH", isMonth},
    {"DAY", isDay},
    {"YEAR", isYear},
    {"GRADELVL", isGradeLevel},
    {"GPA", isGradePointAverage},
    {"NUMERIC", isNumericAmount},
    {"NUMERICD", isDigitString},
    {"DATE_MMYY", isMonthAndYear},
    {"GRADE", isLetterGrade},
}};

}  // namespace

bool checkFormat(std::string_view entry, std::string_view typeKeyword) {
    // "DATE_MMYY" lacks the 8, so it goes on to the table.
    if (isDateKeyword(typeKeyword)) return isDate(entry, isDate8B(typeKeyword));
    for (const auto& [keyword, rule] : kRules) {
        if (keyword == typeKeyword) return rule(entry);
    }
    return false;
}

}  // namespace tov
