// The check rules of the type codes, each case on a small engine with hand-set answers
// and definitions. The field under check is field 10 unless a case says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "validation/small_engine.hpp"

namespace tov {
namespace {

using testing::FieldSpec;
using testing::SmallEngine;

struct RuleCase {
    const char* name;
    FieldSpec field;
    std::vector<std::pair<int, std::string>> answers;
    std::string expected;   // "accept" or "<message> on <field>"
    // Has to stay the last member so that a case can leave it out. The type 29 cases for fields
    // 140 and 127 set it, because that rule depends on the field number.
    int checked = 10;
};

// GoogleTest prints the parameter of a failing case through this operator, so the case shows up by
// name.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

class FieldRule : public ::testing::TestWithParam<RuleCase> {};

// Each case gets a new engine in which only the checked field is defined. The other fields have
// answers but no definition, so a rule that looks at a neighbour's type needs a test of its own,
// as the MonthYearOrder tests below do.
TEST_P(FieldRule, GivesItsVerdict) {
    const RuleCase& c = GetParam();
    SmallEngine small;
    small.define(c.checked, c.field);
    for (const auto& [field, text] : c.answers) small.answer(field, text);
    // The field number is compared along with the message, since a rule can report on another
    // field: type 32 checked on field 10 reports on 48.
    EXPECT_EQ(testing::describe(small.check(c.checked)), c.expected);
}

// GoogleTest requires these names to be unique within a suite and to consist of letters, digits
// and underscores, which the name of a new case has to respect.
std::string caseName(const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

// The default width suits the rules that look only at the answer. Type 10 chooses its form by the
// width, so its cases pass one.
FieldSpec type(std::string code, std::string parameters = "", int width = 10) {
    return FieldSpec{std::move(code), std::move(parameters), width};
}

// The first three digits say when an answer is needed: 000 is required, 999 optional, and another
// number names the field that decides. For type 01 the next two digits set the direction: 00500
// requires an answer when field 5 is filled, 00599 when it is empty. Type 00 differs: 005 fails
// when both fields are empty, and 000 accepts an empty answer.
INSTANTIATE_TEST_SUITE_P(Presence, FieldRule, ::testing::Values(
    RuleCase{"c00_required_empty_accepted", type("00", "000"), {}, "accept"},
    RuleCase{"c00_condition_empty_fails", type("00", "005"), {}, "181 on 10"},
    RuleCase{"c00_condition_filled", type("00", "005"), {{5, "X"}}, "accept"},
    RuleCase{"c00_filled", type("00", "005"), {{10, "A"}}, "accept"},
    RuleCase{"c01_required_empty", type("01", "000"), {}, "181 on 10"},
    RuleCase{"c01_optional_empty", type("01", "999"), {}, "accept"},
    RuleCase{"c01_99_condition_empty", type("01", "00599"), {}, "181 on 10"},
    RuleCase{"c01_99_condition_filled", type("01", "00599"), {{5, "X"}}, "accept"},
    RuleCase{"c01_condition_filled", type("01", "00500"), {{5, "X"}}, "181 on 10"},
    RuleCase{"c01_condition_empty", type("01", "00500"), {}, "accept"},
    RuleCase{"c01_filled", type("01", "000"), {{10, "A"}}, "accept"}),
    caseName);

// The last two digits count the fields that follow the checked one, so 00002 covers fields 10 to
// 12 and an answer in 13 is not counted. Type 02 wants exactly one answer, type 03 rejects two,
// type 04 rejects none, and type 05 wants both or neither. For types 02 and 04 the first three
// digits decide whether an empty group is allowed, as with 99902. Failures are reported on field
// 10 even when the answer is in 11.
INSTANTIATE_TEST_SUITE_P(Groups, FieldRule, ::testing::Values(
    RuleCase{"c02_one_of_three", type("02", "00002"), {{12, "X"}}, "accept"},
    RuleCase{"c02_two_of_three", type("02", "00002"), {{10, "X"}, {12, "X"}}, "182 on 10"},
    RuleCase{"c02_none_required", type("02", "00002"), {}, "182 on 10"},
    RuleCase{"c02_none_optional", type("02", "99902"), {}, "accept"},
    RuleCase{"c02_none_condition_filled", type("02", "00502"), {{5, "X"}}, "182 on 10"},
    RuleCase{"c02_beyond_group_not_counted", type("02", "00002"), {{11, "X"}, {13, "X"}}, "accept"},
    RuleCase{"c03_two", type("03", "00001"), {{10, "X"}, {11, "X"}}, "183 on 10"},
    RuleCase{"c03_one", type("03", "00001"), {{11, "X"}}, "accept"},
    RuleCase{"c03_none", type("03", "00001"), {}, "accept"},
    RuleCase{"c04_none_required", type("04", "00002"), {}, "184 on 10"},
    RuleCase{"c04_none_optional", type("04", "99902"), {}, "accept"},
    RuleCase{"c04_one", type("04", "00002"), {{12, "X"}}, "accept"},
    RuleCase{"c05_both", type("05", "00001"), {{10, "X"}, {11, "X"}}, "accept"},
    RuleCase{"c05_none", type("05", "00001"), {}, "accept"},
    RuleCase{"c05_one", type("05", "00001"), {{11, "X"}}, "185 on 10"}),
    caseName);

// Most types give a missing answer and a badly formed one different messages, such as 208 and 198
// for type 07; type 12 uses 196 for both. Type 09 does not capitalise, so "ca" fails. Type 10
// takes width 3 as an area code and width 8 as a telephone number. Type 11 reads the country from
// field 6: four digits fail for US and pass for CA. Type 14 goes by length, accepting 4 or 6
// characters and rejecting 5 or 7, and a letter fails even at length 6.
INSTANTIATE_TEST_SUITE_P(Forms, FieldRule, ::testing::Values(
    RuleCase{"c07_hyphens", type("07", "000"), {{10, "123-45-6789"}}, "accept"},
    RuleCase{"c07_eight_digits", type("07", "000"), {{10, "12345678"}}, "198 on 10"},
    RuleCase{"c07_missing", type("07", "000"), {}, "208 on 10"},
    RuleCase{"c07_optional", type("07", "999"), {}, "accept"},
    RuleCase{"c09_CA", type("09", "000"), {{10, "CA"}}, "accept"},
    RuleCase{"c09_lower_case", type("09", "000"), {{10, "ca"}}, "212 on 10"},
    RuleCase{"c09_XX", type("09", "000"), {{10, "XX"}}, "212 on 10"},
    RuleCase{"c09_three_letters", type("09", "000"), {{10, "CAL"}}, "212 on 10"},
    RuleCase{"c09_missing", type("09", "000"), {}, "211 on 10"},
    RuleCase{"c10_area_code", type("10", "000", 3), {{10, "213"}}, "accept"},
    RuleCase{"c10_area_code_letter", type("10", "000", 3), {{10, "21A"}}, "209 on 10"},
    RuleCase{"c10_telephone", type("10", "000", 8), {{10, "555-1234"}}, "accept"},
    RuleCase{"c10_telephone_letter", type("10", "000", 8), {{10, "5551234A"}}, "210 on 10"},
    RuleCase{"c10_width_5_always_fails", type("10", "000", 5), {{10, "5551234"}}, "210 on 10"},
    RuleCase{"c10_missing", type("10", "000", 8), {}, "181 on 10"},
    RuleCase{"c11_US_four_digits", type("11", "000"), {{6, "US"}, {10, "1234"}}, "204 on 10"},
    RuleCase{"c11_CA_four_digits", type("11", "000"), {{6, "CA"}, {10, "1234"}}, "accept"},
    RuleCase{"c11_US_zip", type("11", "000"), {{6, "US"}, {10, "12345-6789"}}, "accept"},
    RuleCase{"c11_missing", type("11", "000"), {}, "205 on 10"},
    RuleCase{"c12_A", type("12", "000"), {{10, "A"}}, "accept"},
    RuleCase{"c12_F", type("12", "000"), {{10, "F"}}, "accept"},
    RuleCase{"c12_O", type("12", "000"), {{10, "O"}}, "accept"},
    RuleCase{"c12_E", type("12", "000"), {{10, "E"}}, "196 on 10"},
    RuleCase{"c12_G", type("12", "000"), {{10, "G"}}, "196 on 10"},
    RuleCase{"c12_first_letter_decides", type("12", "000"), {{10, "B+"}}, "accept"},
    RuleCase{"c12_missing", type("12", "000"), {}, "196 on 10"},
    RuleCase{"c14_four", type("14", "000"), {{10, "5/95"}}, "accept"},
    RuleCase{"c14_seven", type("14", "000"), {{10, "05\\1995"}}, "189 on 10"},
    RuleCase{"c14_six_blanks", type("14", "000"), {{10, "05 995"}}, "accept"},
    RuleCase{"c14_five", type("14", "000"), {{10, "05/95"}}, "189 on 10"},
    RuleCase{"c14_letter", type("14", "000"), {{10, "05/95x"}}, "189 on 10"},
    RuleCase{"c14_missing", type("14", "000"), {}, "17 on 10"},
    RuleCase{"c15_CERT", type("15", "000"), {{10, "CERT"}}, "accept"},
    RuleCase{"c15_DIP", type("15", "000"), {{10, "DIP"}}, "accept"},
    RuleCase{"c15_other", type("15", "000"), {{10, "BA"}}, "214 on 10"},
    RuleCase{"c15_missing", type("15", "000"), {}, "17 on 10"},
    RuleCase{"c15_optional", type("15", "999"), {}, "accept"},
    RuleCase{"c15_condition_empty", type("15", "005"), {}, "accept"},
    RuleCase{"c15_condition_filled", type("15", "005"), {{5, "X"}}, "214 on 10"},
    RuleCase{"c16_8", type("16", "000"), {{10, "8"}}, "accept"},
    RuleCase{"c16_13", type("16", "000"), {{10, "13"}}, "206 on 10"},
    RuleCase{"c16_missing", type("16", "000"), {}, "213 on 10"},
    RuleCase{"c17_F1", type("17", "000"), {{10, "F1"}}, "accept"},
    RuleCase{"c17_H3", type("17", "000"), {{10, "H3"}}, "216 on 10"},
    RuleCase{"c17_too_long", type("17", "000"), {{10, "AMX"}}, "216 on 10"},
    RuleCase{"c17_missing", type("17", "000"), {}, "215 on 10"},
    RuleCase{"c19_amount", type("19", "000"), {{10, "12.5"}}, "accept"},
    RuleCase{"c19_no_comma", type("19", "000"), {{10, "1234.5"}}, "194 on 10"},
    RuleCase{"c19_missing", type("19", "000"), {}, "17 on 10"}),
    caseName);

// The last two digits choose the test. SAT and ACH scores must be multiples of ten, so 555 and 655
// give 238, while the same 555 passes as a TOEFL score. ACT and AP have their own messages, shown
// by 37 and 6. A subtype outside the five is handled like a missing answer even though 500 is
// filled in: 237 when required, accepted when optional.
INSTANTIATE_TEST_SUITE_P(Scores, FieldRule, ::testing::Values(
    RuleCase{"c18_SAT", type("18", "00001"), {{10, "790"}}, "accept"},
    RuleCase{"c18_SAT_not_tens", type("18", "00001"), {{10, "555"}}, "238 on 10"},
    RuleCase{"c18_ACT", type("18", "00002"), {{10, "37"}}, "239 on 10"},
    RuleCase{"c18_ACH", type("18", "00003"), {{10, "655"}}, "238 on 10"},
    RuleCase{"c18_TOEFL", type("18", "00004"), {{10, "555"}}, "accept"},
    RuleCase{"c18_AP", type("18", "00005"), {{10, "6"}}, "240 on 10"},
    RuleCase{"c18_missing", type("18", "00001"), {}, "237 on 10"},
    RuleCase{"c18_unknown_subtype_required", type("18", "00006"), {{10, "500"}}, "237 on 10"},
    RuleCase{"c18_unknown_subtype_optional", type("18", "99906"), {{10, "500"}}, "accept"}),
    caseName);

// Subtypes 01 to 03 check a lone month, day or year, 04 a month and year, 05 a date and 06 a date
// no later than 1985. An unknown subtype gives 201, the same as a missing answer. In subtype 04 a
// wrong form gives 202, and only a well-formed answer gets 186 for the month or 188 for the year;
// slash and backslash both separate, a blank does not. Type 28 takes the years 81 to 94, both ends
// included, and an empty answer fails.
INSTANTIATE_TEST_SUITE_P(Dates, FieldRule, ::testing::Values(
    RuleCase{"c08_month", type("08", "00001"), {{10, "12"}}, "accept"},
    RuleCase{"c08_month_13", type("08", "00001"), {{10, "13"}}, "186 on 10"},
    RuleCase{"c08_day_32", type("08", "00002"), {{10, "32"}}, "187 on 10"},
    RuleCase{"c08_year_195", type("08", "00003"), {{10, "195"}}, "188 on 10"},
    RuleCase{"c08_date", type("08", "00005"), {{10, "02/29/96"}}, "accept"},
    RuleCase{"c08_date_invalid", type("08", "00005"), {{10, "02/30/96"}}, "203 on 10"},
    RuleCase{"c08_date_before_86", type("08", "00006"), {{10, "12/31/85"}}, "accept"},
    RuleCase{"c08_date_after_85", type("08", "00006"), {{10, "06/15/90"}}, "203 on 10"},
    RuleCase{"c08_missing", type("08", "00001"), {}, "201 on 10"},
    RuleCase{"c08_missing_optional", type("08", "99901"), {}, "accept"},
    RuleCase{"c08_unknown_subtype", type("08", "00007"), {{10, "12"}}, "201 on 10"},
    RuleCase{"c08_month_year", type("08", "00004"), {{10, "5/95"}}, "accept"},
    RuleCase{"c08_month_year_short_year", type("08", "00004"), {{10, "5/9"}}, "188 on 10"},
    RuleCase{"c08_month_year_month_13", type("08", "00004"), {{10, "13/95"}}, "186 on 10"},
    RuleCase{"c08_month_year_month_0", type("08", "00004"), {{10, "0/95"}}, "186 on 10"},
    RuleCase{"c08_month_year_blank", type("08", "00004"), {{10, "5 95"}}, "202 on 10"},
    RuleCase{"c08_month_year_leading_sep", type("08", "00004"), {{10, "/95"}}, "202 on 10"},
    RuleCase{"c08_month_year_backslash", type("08", "00004"), {{10, "05\\95"}}, "accept"},
    RuleCase{"c08_month_year_letter", type("08", "00004"), {{10, "5/95x"}}, "202 on 10"},
    RuleCase{"c08_month_year_year_9", type("08", "00004"), {{10, "5/09"}}, "188 on 10"},
    RuleCase{"c28_80", type("28"), {{10, "6/80"}}, "188 on 10"},
    RuleCase{"c28_81", type("28"), {{10, "6/81"}}, "accept"},
    RuleCase{"c28_94", type("28"), {{10, "6/94"}}, "accept"},
    RuleCase{"c28_95", type("28"), {{10, "6/95"}}, "188 on 10"},
    RuleCase{"c28_empty", type("28"), {}, "202 on 10"}),
    caseName);

// Type 13 parameters are a two-digit step, a one-digit offset and a two-digit count, going
// backwards from the field before the total. 02003 adds fields 9, 7 and 5 (1 + 2 + 4 = 7) and
// passes over 8; 01102 skips 9 and adds 8 and 7. Empty answers count as 0. The sum .1 + .2 equals
// .3 in single precision but not in double. Type 32 matches a total to a mark in fields 47 to 51:
// 55.75 fits both 49 and 50, 55.5 does not fit 50. Field 52 exempts.
INSTANTIATE_TEST_SUITE_P(Sums, FieldRule, ::testing::Values(
    RuleCase{"c13_equal", type("13", "01002"), {{9, "3"}, {8, "4"}, {10, "7"}}, "accept"},
    RuleCase{"c13_differs", type("13", "01002"), {{9, "3"}, {8, "4"}, {10, "8"}}, "197 on 10"},
    RuleCase{"c13_step_2", type("13", "02003"), {{9, "1"}, {7, "2"}, {5, "4"}, {8, "100"}, {10, "7"}}, "accept"},
    RuleCase{"c13_offset", type("13", "01102"), {{9, "100"}, {8, "1"}, {7, "2"}, {10, "3"}}, "accept"},
    RuleCase{"c13_single_precision", type("13", "01002"), {{9, ".1"}, {8, ".2"}, {10, ".3"}}, "accept"},
    RuleCase{"c13_all_empty", type("13", "01002"), {}, "accept"},
    RuleCase{"c13_empty_total", type("13", "01002"), {{9, "3"}}, "197 on 10"},
    RuleCase{"c32_exempt", type("32"), {{52, "X"}, {186, "40"}}, "accept"},
    RuleCase{"c32_none", type("32"), {{47, "X"}}, "accept"},
    RuleCase{"c32_none_wrong_bracket", type("32"), {{48, "X"}}, "230 on 48"},
    RuleCase{"c32_29_5", type("32"), {{186, "29.5"}, {48, "X"}}, "accept"},
    RuleCase{"c32_29_5_wrong", type("32"), {{186, "29.5"}, {49, "X"}}, "230 on 48"},
    RuleCase{"c32_30", type("32"), {{186, "10"}, {249, "10"}, {306, "10"}, {49, "X"}}, "accept"},
    RuleCase{"c32_overlap_49", type("32"), {{186, "55"}, {355, ".75"}, {49, "X"}}, "accept"},
    RuleCase{"c32_overlap_50", type("32"), {{186, "55"}, {355, ".75"}, {50, "X"}}, "accept"},
    RuleCase{"c32_55_5_not_50", type("32"), {{186, "55.5"}, {50, "X"}}, "230 on 48"},
    RuleCase{"c32_90", type("32"), {{240, "45"}, {298, "45"}, {51, "X"}}, "accept"},
    RuleCase{"c32_unlisted_field_ignored", type("32"), {{187, "45"}, {47, "X"}}, "accept"}),
    caseName);

// Type 23 wants support for a grade in field 78: field 128, or 606 with field 127 above 2.99, or
// 607 with it above 3.64; the limits themselves fail. Type 25 judges field 92 and not the checked
// answer. In type 27 the answer 1 needs field 8, 2 needs field 9 and B needs both. Type 29 changes
// with the field number: 140 rejects 4.5 with 234, 127 accepts 4.50 but not 4.6, and other fields
// give 17 for an empty answer or a third decimal.
INSTANTIATE_TEST_SUITE_P(FixedFields, FieldRule, ::testing::Values(
    RuleCase{"c23_no_grade", type("23"), {}, "accept"},
    RuleCase{"c23_grade_alone", type("23"), {{78, "B"}}, "217 on 10"},
    RuleCase{"c23_grade_with_128", type("23"), {{78, "B"}, {128, "X"}}, "accept"},
    RuleCase{"c23_606_above_2_99", type("23"), {{78, "B"}, {606, "X"}, {127, "3.00"}}, "accept"},
    RuleCase{"c23_606_at_2_99", type("23"), {{78, "B"}, {606, "X"}, {127, "2.99"}}, "217 on 10"},
    RuleCase{"c23_607_above_3_64", type("23"), {{78, "B"}, {607, "X"}, {127, "3.65"}}, "accept"},
    RuleCase{"c23_607_at_3_64", type("23"), {{78, "B"}, {607, "X"}, {127, "3.64"}}, "217 on 10"},
    RuleCase{"c25_1", type("25"), {{92, "1"}}, "accept"},
    RuleCase{"c25_2", type("25"), {{92, "2"}}, "accept"},
    RuleCase{"c25_3", type("25"), {{92, "3"}, {10, "1"}}, "199 on 10"},
    RuleCase{"c25_empty", type("25"), {}, "199 on 10"},
    RuleCase{"c27_empty", type("27"), {}, "accept"},
    RuleCase{"c27_1", type("27"), {{10, "1"}, {8, "X"}}, "accept"},
    RuleCase{"c27_1_missing", type("27"), {{10, "1"}, {9, "X"}}, "236 on 10"},
    RuleCase{"c27_2", type("27"), {{10, "2"}, {9, "X"}}, "accept"},
    RuleCase{"c27_B", type("27"), {{10, "B"}, {8, "X"}, {9, "X"}}, "accept"},
    RuleCase{"c27_B_one", type("27"), {{10, "B"}, {9, "X"}}, "236 on 10"},
    RuleCase{"c27_other", type("27"), {{10, "X"}, {8, "X"}, {9, "X"}}, "236 on 10"},
    RuleCase{"c29_140_4_5", type("29"), {{140, "4.5"}}, "234 on 140", 140},
    RuleCase{"c29_140_5", type("29"), {{140, "5"}}, "234 on 140", 140},
    RuleCase{"c29_140_negative", type("29"), {{140, "-1"}}, "234 on 140", 140},
    RuleCase{"c29_127_4_50", type("29"), {{127, "4.50"}}, "accept", 127},
    RuleCase{"c29_127_4_6", type("29"), {{127, "4.6"}}, "233 on 127", 127},
    RuleCase{"c29_empty", type("29"), {}, "17 on 10"},
    RuleCase{"c29_not_gpa", type("29"), {{10, "3.555"}}, "17 on 10"},
    RuleCase{"c29_gpa", type("29"), {{10, "3.55"}}, "accept"}),
    caseName);

// These types accept an empty answer although 000 marks a required one elsewhere. The blank type
// is the exception: it runs the type 00 rule. It needs the parameters 005 to show this, because
// type 00 with 000 would accept the empty answer as well.
INSTANTIATE_TEST_SUITE_P(NoCheck, FieldRule, ::testing::Values(
    RuleCase{"c20", type("20", "000"), {}, "accept"},
    RuleCase{"c24", type("24", "000"), {}, "accept"},
    RuleCase{"c26", type("26", "000"), {}, "accept"},
    RuleCase{"c33", type("33", "000"), {}, "accept"},
    RuleCase{"c36", type("36", "000"), {}, "accept"},
    RuleCase{"c37", type("37", "000"), {}, "accept"},
    RuleCase{"c52_only_its_own_rule", type("52", "000"), {}, "accept"},
    RuleCase{"c99", type("99", "000"), {}, "accept"},
    RuleCase{"c_negative", type("-1", "000"), {}, "accept"},
    RuleCase{"blank_type_reads_as_00", type("  ", "005"), {}, "181 on 10"}),
    caseName);

TEST(TwoCharCodeRule, GivesAOneLetterCodeItsBlank) {
    SmallEngine small;
    small.define(10, type("17", "000"));
    small.answer(10, "I");
    EXPECT_EQ(testing::describe(small.check(10)), "accept");
    // The check writes the padded code back into the answers, so the stored text is two characters
    // long afterwards.
    EXPECT_EQ(small.answerOf(10), "I ");
}

// Code 08 subtype 4 remembers the key of the last accepted month/year for the field after it.
TEST(MonthYearOrder, AnEarlierMonthAfterALaterOneFailsOnTheFirst) {
    SmallEngine small;
    small.define(9, type("08", "00004"));
    small.define(10, type("08", "00004"));
    small.answer({{9, "6/95"}, {10, "5/95"}});
    // Field 9 has to be checked first on the same engine, since its key is what field 10 is
    // compared with. The key is month * 31 + year * 365: 6/95 gives 34861 and 5/95 gives 34830,
    // which is smaller and therefore out of order.
    EXPECT_EQ(testing::describe(small.check(9)), "accept");
    EXPECT_EQ(testing::describe(small.check(10)), "231 on 9");
}

TEST(MonthYearOrder, ALaterMonthIsAcceptedAndRemembered) {
    SmallEngine small;
    small.define(9, type("08", "00004"));
    small.define(10, type("08", "00004"));
    small.answer({{9, "5/95"}, {10, "6/95"}});
    EXPECT_EQ(testing::describe(small.check(9)), "accept");
    EXPECT_EQ(testing::describe(small.check(10)), "accept");
    // Checking field 10 replaced the key of 5/95, 34830, with its own, 34861, so a following field
    // would be compared with June.
    EXPECT_FLOAT_EQ(small.engine().check.lastMonthYearKey, 6 * 31 + 95 * 365);
}

TEST(MonthYearOrder, OnlyAMonthYearFieldBeforeItCounts) {
    SmallEngine small;
    // Subtype 05 is a full date, so field 9 does not count as a month/year field even though it
    // has type 08.
    small.define(9, type("08", "00005"));
    small.define(10, type("08", "00004"));
    small.answer({{10, "5/95"}});
    // The key of 12/99 is 36507, well above the 34830 of 5/95. If it were compared, the check
    // would fail, so the accept shows that the key was ignored.
    small.engine().check.lastMonthYearKey = 12 * 31 + 99 * 365;
    EXPECT_EQ(testing::describe(small.check(10)), "accept");
}

TEST(MonthYearOrder, TheFirstFieldOfAPageHasNoFieldBefore) {
    SmallEngine small;
    // Field 1 has no predecessor to look up, so the large key set below must be ignored here too.
    small.define(1, type("08", "00004"));
    small.answer({{1, "5/95"}});
    small.engine().check.lastMonthYearKey = 12 * 31 + 99 * 365;
    EXPECT_EQ(testing::describe(small.check(1)), "accept");
}

}  // namespace
}  // namespace tov
