// A SCREEN record: text in columns 1-79, then the colour code, row, column and text length.
#include <gtest/gtest.h>

#include <string>

#include "engine/screen_line.hpp"

namespace tov {
namespace {

// Pads the text with blanks, or cuts it, to 79 characters, so the colour code always lands in
// column 80 and the place digits start in column 81. "X" gets 78 blanks after it.
std::string screenRecord(const std::string& text, char colour, const std::string& place) {
    std::string record = text;
    record.resize(79, ' ');
    return record + colour + place;   // place: row, column, length, two digits each, and a blank
}

struct LineCase {
    const char* name;
    std::string record;
    std::string text;
    int colour, row, column;
};

class ScreenLineRecord : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScreenLineRecord, ReadsTextColourAndPlace) {
    const LineCase& c = GetParam();
    const ScreenLine line = parseScreenLine(c.record);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.row, c.row);
    EXPECT_EQ(line.column, c.column);
}

// In the first case "051004 " means row 5, column 10, length 4, so "NAME OF APPLICANT" comes back
// as "NAME". Each full record is 79 + 1 + 7 = 87 characters long. A length of 99 runs past that
// end, and the text then includes the colour code and the place digits too. Colour codes '7' and
// blank both give 0.
INSTANTIATE_TEST_SUITE_P(Records, ScreenLineRecord, ::testing::Values(
    LineCase{"TextOfItsLength", screenRecord("NAME OF APPLICANT", '3', "051004 "), "NAME", 3, 5, 10},
    LineCase{"ColourCodeBeyondSixKeepsTheColour", screenRecord("X", '7', "010101 "), "X", 0, 1, 1},
    LineCase{"BlankColourCodeKeepsTheColour", screenRecord("X", ' ', "010101 "), "X", 0, 1, 1},
    LineCase{"LengthZeroShowsNothing", screenRecord("HIDDEN", '1', "202000 "), "", 1, 20, 20},
    LineCase{"LengthBeyondTheRecordShowsItWhole", screenRecord("ALL", '2', "010199 "),
             screenRecord("ALL", '2', "010199 "), 2, 1, 1},
    LineCase{"ShortRecordIsPlacedNowhere", "ONLY TEXT", "", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tov
