/*
 * Checks the conversions between numbers and text, and the rounding to int, each with a table of
 * values. numericValue reads the number at the start of a text, numberText writes one with a blank
 * or a minus sign in front, and roundToInt brings a double into the range of int.
 */
#include "console/numbers.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

struct ValueCase { std::string text; double value; };

class NumericValue : public testing::TestWithParam<ValueCase> {};

TEST_P(NumericValue, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Reading stops at the first character that does not fit, and no digits at all gives 0. Exponents
// are not read, so "1E5" is 1.
INSTANTIATE_TEST_SUITE_P(Texts, NumericValue, testing::Values(
    ValueCase{"12", 12}, ValueCase{"   42", 42}, ValueCase{"-3.5", -3.5}, ValueCase{"+7", 7},
    ValueCase{".5", 0.5}, ValueCase{"-.25", -0.25}, ValueCase{"12abc", 12}, ValueCase{"1.2.3", 1.2},
    ValueCase{"1 2", 1}, ValueCase{"1E5", 1}, ValueCase{"abc", 0}, ValueCase{"", 0},
    ValueCase{"   ", 0}, ValueCase{"-", 0}, ValueCase{".", 0}, ValueCase{"+-3", 0},
    ValueCase{"007", 7}, ValueCase{"19.", 19}, ValueCase{"\t-8x", -8}, ValueCase{" +.5", 0.5},
    ValueCase{"123456789012345", 123456789012345.0}, ValueCase{"12345678901234567890", 12345678901234567890.0},
    ValueCase{"1234567890123456.5", 1234567890123456.5}));

struct TextCase { double value; std::string text; };

class NumberText : public testing::TestWithParam<TextCase> {};

TEST_P(NumberText, WritesTheStandardForm) { EXPECT_EQ(numberText(GetParam().value), GetParam().text); }

// Seven digits are kept: 9999999 is written out, while 9999999.5 rounds up to an eighth digit and
// becomes 1E+07. Small values change to an exponent when seven decimals cannot hold their digits,
// as 1/300 does and .001 does not. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Values, NumberText, testing::Values(
    TextCase{12, " 12"}, TextCase{-3, "-3"}, TextCase{0, " 0"}, TextCase{-0.0, " 0"},
    TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"}, TextCase{1.5, " 1.5"}, TextCase{100, " 100"},
    TextCase{1234567, " 1234567"}, TextCase{12345678, " 1.234568E+07"}, TextCase{1e7, " 1E+07"},
    TextCase{0.001, " .001"}, TextCase{1.0 / 3, " .3333333"}, TextCase{1.0 / 300, " 3.333333E-03"},
    TextCase{1e-8, " 1E-08"}, TextCase{-1.5e8, "-1.5E+08"}, TextCase{0.1, " .1"},
    TextCase{2.0 / 3, " .6666667"}, TextCase{9999999.5, " 1E+07"}, TextCase{9999999, " 9999999"},
    TextCase{-9999999, "-9999999"}, TextCase{-1e7, "-1E+07"}, TextCase{-400, "-400"}));

TEST(NumberText, ScreenFormHasATrailingBlank) { EXPECT_EQ(numberTextForScreen(12), " 12 "); }

struct RoundCase { double value; int rounded; };

class RoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt, RoundsHalvesToEven) { EXPECT_EQ(roundToInt(GetParam().value), GetParam().rounded); }

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Values beyond int stop at its limits;
// the lowest is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Values, RoundToInt, testing::Values(
    RoundCase{0, 0}, RoundCase{1.4, 1}, RoundCase{1.6, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
    RoundCase{-2.5, -2}, RoundCase{-3.5, -4}, RoundCase{-1.6, -2}, RoundCase{0.5, 0},
    RoundCase{1e12, 2147483647}, RoundCase{-1e12, -2147483647 - 1}));

}  // namespace
}  // namespace tov
