/*
 * Tests checkFormat with tables of keyword, entry and expected verdict, where the keyword picks
 * the rule that the entry has to meet. One parameterised test runs all the rows, and the groups
 * merely sort them by kind of field. Accepted values stand beside refused neighbours, so a limit
 * is held from both sides. The test at the end tries an empty entry with a list of keywords.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/check_format.hpp"

namespace tov {
namespace {

struct FormatCase {
    std::string keyword;
    std::string entry;
    bool accepted;
};

// Used by the test library to print a row when it fails. The quotes make a leading blank or an
// empty entry visible, and the word after the arrow is the expected verdict, not the one that came
// back.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.keyword << " \"" << c.entry << "\" -> " << (c.accepted ? "accepted" : "refused");
}

class CheckFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CheckFormat, AcceptsOnlyTheKeywordsForms) {
    const FormatCase& c = GetParam();
    // The entry goes first here, while a row starts with the keyword. Both are strings, so a swap
    // would compile and go unnoticed until rows fail.
    EXPECT_EQ(checkFormat(c.entry, c.keyword), c.accepted);
}

// An entry is taken as it stands: one leading blank spoils nine good digits. Hyphens are optional
// in the social number and the telephone number, but an area code in brackets is not accepted.
INSTANTIATE_TEST_SUITE_P(Identifiers, CheckFormat, ::testing::Values(
    FormatCase{"SOCIAL_NUMBER", "123456789", true},
    FormatCase{"SOCIAL_NUMBER", "123-45-6789", true},
    FormatCase{"SOCIAL_NUMBER", "12345678", false},
    FormatCase{"SOCIAL_NUMBER", " 123456789", false},
    FormatCase{"TELEPHONE", "5551234", true},
    FormatCase{"TELEPHONE", "555-1234", true},
    FormatCase{"TELEPHONE", "(555)1234", false},
    FormatCase{"ZIP", "12345", true},
    FormatCase{"ZIP", "12345-6789", true},
    FormatCase{"ZIP", "1234", false}));

// SAT and ACH go in steps of ten, so 655 fails for ACH, while TOEFL takes 555. ACT runs from 1 to
// 36. AP is a single digit from 0 to 5, which is why "05" is refused although its value would fit.
INSTANTIATE_TEST_SUITE_P(Scores, CheckFormat, ::testing::Values(
    FormatCase{"SAT", "800", true},
    FormatCase{"SAT", "200", true},
    FormatCase{"SAT", "790", true},
    FormatCase{"SAT", "810", false},      // range
    FormatCase{"SAT", "190", false},
    FormatCase{"SAT", "555", false},      // not a multiple of ten
    FormatCase{"SAT", "795", false},
    FormatCase{"SAT", "205", false},
    FormatCase{"SAT", "80", false},
    FormatCase{"ACH", "650", true},
    FormatCase{"ACH", "655", false},
    FormatCase{"TOEFL", "555", true},
    FormatCase{"TOEFL", "801", false},
    FormatCase{"ACT", "0", false},
    FormatCase{"ACT", "00", false},
    FormatCase{"ACT", "1", true},
    FormatCase{"ACT", "36", true},
    FormatCase{"ACT", "37", false},
    FormatCase{"ACT", "100", false},
    FormatCase{"AP", "0", true},
    FormatCase{"AP", "5", true},
    FormatCase{"AP", "6", false},
    FormatCase{"AP", "05", false}));

// A leading zero is fine for a month or a grade level, but zero itself is no month or day. A year
// has two or four digits: 95 passes, 5 and 195 do not. Four digits pass up to 2001, and 0000 shows
// that there is no matching lower limit.
INSTANTIATE_TEST_SUITE_P(DateParts, CheckFormat, ::testing::Values(
    FormatCase{"MONTH", "1", true},
    FormatCase{"MONTH", "09", true},
    FormatCase{"MONTH", "12", true},
    FormatCase{"MONTH", "13", false},
    FormatCase{"MONTH", "0", false},
    FormatCase{"DAY", "31", true},        // the month is not considered
    FormatCase{"DAY", "32", false},
    FormatCase{"DAY", "00", false},
    FormatCase{"YEAR", "2001", true},
    FormatCase{"YEAR", "2002", false},
    FormatCase{"YEAR", "0000", true},
    FormatCase{"YEAR", "95", true},
    FormatCase{"YEAR", "195", false},
    FormatCase{"YEAR", "5", false},
    FormatCase{"GRADELVL", "8", true},
    FormatCase{"GRADELVL", "08", true},
    FormatCase{"GRADELVL", "12", true},
    FormatCase{"GRADELVL", "7", false},
    FormatCase{"GRADELVL", "13", false}));

// A GPA needs one digit before the point, and nothing has to follow the point: "3." passes, ".5"
// and "10.0" do not. A grade is one capital letter, and E is not among them.
INSTANTIATE_TEST_SUITE_P(GradesAndAverages, CheckFormat, ::testing::Values(
    FormatCase{"GPA", "3.50", true},
    FormatCase{"GPA", "3.5", true},
    FormatCase{"GPA", "3.", true},
    FormatCase{"GPA", "3", true},
    FormatCase{"GPA", ".5", false},
    FormatCase{"GPA", "10.0", false},
    FormatCase{"GRADE", "B", true},
    FormatCase{"GRADE", "F", true},
    FormatCase{"GRADE", "b", false},
    FormatCase{"GRADE", "E", false},
    FormatCase{"GRADE", "G", false},
    FormatCase{"GRADE", "AB", false}));

// NUMERIC has two forms. Digits alone may be of any length. With a comma or a point, at most three
// digits stand before the first mark, a comma needs three digits after it, and a point takes up to
// two. So "1234567" passes but "1234.5" does not, and "1.234" has a decimal too many. NUMERICD
// knows the digits-only form alone.
INSTANTIATE_TEST_SUITE_P(Amounts, CheckFormat, ::testing::Values(
    FormatCase{"NUMERICD", "0", true},
    FormatCase{"NUMERICD", "1234567890123", true},
    FormatCase{"NUMERICD", "12a", false},
    FormatCase{"NUMERICD", "", false},
    FormatCase{"NUMERIC", "1234567", true},      // digits only, any length
    FormatCase{"NUMERIC", "123,456.78", true},
    FormatCase{"NUMERIC", "1,234", true},
    FormatCase{"NUMERIC", "12,345.6", true},
    FormatCase{"NUMERIC", "12.5", true},
    FormatCase{"NUMERIC", "7.", true},
    FormatCase{"NUMERIC", ".25", true},
    FormatCase{"NUMERIC", ".5", true},
    FormatCase{"NUMERIC", "1234.5", false},      // four digits before the point, no comma
    FormatCase{"NUMERIC", "1,234,567", false},   // two commas
    FormatCase{"NUMERIC", "12,34", false},
    FormatCase{"NUMERIC", "1.234", false},
    FormatCase{"NUMERIC", ",123", false},
    FormatCase{"NUMERIC", ".", false},
    FormatCase{"NUMERIC", "-5", false}));

// A date has three parts, and the day is checked against its month and year: April 31 fails, and
// 02/29/96 passes because 1996 is divisible by 4. "1/1/95" has just the six characters needed.
// DATE8B adds a last day, 12/31/85, and refuses the day after it. DATE_MMYY has two parts and,
// unlike DATE8, does not take a point between them.
INSTANTIATE_TEST_SUITE_P(Dates, CheckFormat, ::testing::Values(
    FormatCase{"DATE8", "02/29/96", true},       // a leap year
    FormatCase{"DATE8", "02/29/95", false},
    FormatCase{"DATE8", "02/29/1900", false},    // a century year that is no leap year
    FormatCase{"DATE8", "02/29/2000", true},     // ... unless divisible by 400
    FormatCase{"DATE8", "02/29/00", false},      // 00 is 1900
    FormatCase{"DATE8", "13/01/95", false},
    FormatCase{"DATE8", "04/31/95", false},
    FormatCase{"DATE8", "12/31/95", true},
    FormatCase{"DATE8", "1/1/95", true},
    FormatCase{"DATE8", "1-1-1995", true},
    FormatCase{"DATE8", "1.1.1995", true},
    FormatCase{"DATE8", "01 15 95", true},
    FormatCase{"DATE8", "1/1/9", false},         // shorter than 6 characters
    FormatCase{"DATE8", "00/10/95", false},
    FormatCase{"DATE8", "10/00/95", false},
    FormatCase{"DATE8", "ab/cd/ef", false},
    FormatCase{"DATE8", "12/31", false},
    FormatCase{"DATE8", "1/2/3/4", false},
    FormatCase{"DATE8", "99999999/1/1", false},  // a part too long to be a number of a date
    FormatCase{"DATE8", "", false},
    FormatCase{"DATE8B", "12/31/85", true},
    FormatCase{"DATE8B", "01/01/86", false},
    FormatCase{"DATE8B", "06/15/90", false},
    FormatCase{"DATE8X", "06/15/90", true},      // any DATE8... name is a date check
    FormatCase{"DATE8BB", "06/15/90", true},     // "B" counts only as the sixth of six
    FormatCase{"DATE_MMYY", "5/95", true},
    FormatCase{"DATE_MMYY", "12-95", true},
    FormatCase{"DATE_MMYY", "07 95", true},
    FormatCase{"DATE_MMYY", "13/95", false},
    FormatCase{"DATE_MMYY", "0/95", false},
    FormatCase{"DATE_MMYY", "5.95", false}));

// "12345" is a good ZIP entry, so these rows fail on the keyword alone: it must match in upper
// case, and an unknown or empty one refuses the entry instead of letting it through.
INSTANTIATE_TEST_SUITE_P(Keywords, CheckFormat, ::testing::Values(
    FormatCase{"zip", "12345", false},
    FormatCase{"Zip", "12345", false},
    FormatCase{"POSTCODE", "12345", false},
    FormatCase{"", "12345", false}));

// No keyword accepts an empty entry.
TEST(CheckFormatEmptyEntry, IsRefusedByEveryKeyword) {
    // The list is kept by hand, so a new keyword is covered here only once it is added.
    for (const char* keyword : {"SOCIAL_NUMBER", "TELEPHONE", "ZIP", "SAT", "ACH", "TOEFL", "ACT",
                                "AP", "MONTH", "DAY", "YEAR", "GRADELVL", "GPA", "NUMERIC",
                                "NUMERICD", "DATE8", "DATE8B", "DATE_MMYY", "GRADE"}) {
        // Goes on after a failure and names the keyword, so one run shows all that accept an empty
        // entry.
        EXPECT_FALSE(checkFormat("", keyword)) << keyword;
    }
}

}  // namespace
}  // namespace tov
