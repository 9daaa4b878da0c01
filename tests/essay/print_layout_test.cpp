/*
 * Pins the exact bytes an essay sends to the printer. printed() turns the steps from
 * layoutEssayPrint into one string, and the tests compare that string whole, so an extra or
 * missing CR, LF or form feed fails just like a wrong letter. The table settles where a line may
 * break. The tests after it settle how many lines fill a sheet, how a long run is cut, and that
 * odd input still ends in a new page.
 */
#include "essay/print_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tov::essay {
namespace {

// The printer bytes of the steps: lines end in CR LF, a new page is a form feed.
std::string printed(const std::string& essay) {
    std::string bytes;
    for (const PrintStep& step : layoutEssayPrint(essay))
        bytes += step.kind == PrintStep::Kind::Line ? step.text + "\r\n" : std::string("\f");
    return bytes;
}

std::string times(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// The text in what only describes the row. The tests are named by index, because test names may
// not contain blanks.
struct PrintCase {
    const char* what;
    std::string essay;
    std::string bytes;
};

class EssayPrint : public testing::TestWithParam<PrintCase> {};

TEST_P(EssayPrint, SendsExactlyTheseBytes) { EXPECT_EQ(printed(GetParam().essay), GetParam().bytes); }

// The arithmetic behind the rows: 26 pieces of "abcd " are 130 characters, and 12 pieces fill 60
// columns, which leaves 12 + 12 + 2. In "\r\r\n" the first CR stands in for a character and the CR
// LF after it ends the line. So "a " and 60 b in a later paragraph give "a " with 58 b, then one b
// turned into a CR, then a line of CR and the last b: 58 + 1 + 1 = 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, EssayPrint,
    testing::Values(
        PrintCase{"an empty essay prints one empty line", "", "\r\n\f"},
        PrintCase{"a paragraph break ends a line", "ab\r\ncd", "ab\r\ncd\r\n\f"},
        PrintCase{"a closing CR LF prints one more empty line", "abc\r\n", "abc\r\n\r\n\f"},
        PrintCase{"130 characters with blanks give three lines",
                  times("abcd ", 26), times("abcd ", 12) + "\r\n" + times("abcd ", 12) + "\r\n" + times("abcd ", 2) + "\r\n\f"},
        PrintCase{"a blank in column 61 stays at the end of the line", std::string(60, 'a') + " bb",
                  std::string(60, 'a') + " \r\nbb\r\n\f"},
        PrintCase{"exactly 60 characters stay whole", std::string(60, 'a'), std::string(60, 'a') + "\r\n\f"},
        PrintCase{"the 61st character without a blank becomes a CR that ends the line and starts the next",
                  std::string(60, 'a') + "b", std::string(60, 'a') + "\r\r\n\r\r\n\f"},
        PrintCase{"in a later paragraph a blank as second character is no break point",
                  "x\r\na " + std::string(60, 'b'), "x\r\na " + std::string(58, 'b') + "\r\r\n\rb\r\n\f"},
        PrintCase{"in a later paragraph a blank as first character is a break point",
                  "x\r\n " + std::string(61, 'b'), "x\r\n \r\n" + std::string(60, 'b') + "\r\r\n\r\r\n\f"},
        PrintCase{"in the first paragraph a blank at position 1 is no break point",
                  " " + std::string(61, 'b'), " " + std::string(59, 'b') + "\r\r\n\rb\r\n\f"},
        PrintCase{"in the first paragraph a blank at position 2 is a break point",
                  "a " + std::string(61, 'b'), "a \r\n" + std::string(60, 'b') + "\r\r\n\r\r\n\f"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(EssayPrint, ShortParagraphsFillSheetsOf54Lines) {
    std::string essay = "p";
    // Starts at 2 because the first "p" is already there. The 120 lines split into 54 + 54 + 12,
    // and the short last sheet gets its form feed too.
    for (int i = 2; i <= 120; ++i) essay += "\r\np";
    const std::string sheet = times("p\r\n", 54) + "\f";
    EXPECT_EQ(printed(essay), sheet + sheet + times("p\r\n", 12) + "\f");
}

// A run of blanks-free text longer than two lines is cut every 60 characters and each of its
// characters is printed once, apart from the ones that became the cutting CRs.
TEST(EssayPrint, ALongRunWithoutBlanksIsCutOnAndNeverPrintedTwice) {
    const std::string bytes = printed("go " + std::string(130, 'c'));
    EXPECT_EQ(bytes, "go \r\n" + std::string(60, 'c') + "\r\r\n\r" + std::string(60, 'c') + "\r\r\n\r" +
                         std::string(8, 'c') + "\r\n\f");
    // Of the 130 characters 60 + 60 + 8 are printed, and the two at the cuts became CRs.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'c'), 128);
}

TEST(EssayPrint, AnyBytesEndInANewPage) {
    // The NUL entry is built by count, since a literal "\0" would convert to an empty string.
    for (const std::string& essay : {std::string("\r \r  \r\n\r\n"), std::string("\n\n\r"), std::string(1, '\0'),
                                    std::string(200, ' '), std::string("\r") + std::string(70, ' ') + "x"}) {
        const auto steps = layoutEssayPrint(essay);
        // Stops the test here when there are no steps, because back() needs at least one.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().kind, PrintStep::Kind::NewPage);
    }
}

}  // namespace
}  // namespace tov::essay
