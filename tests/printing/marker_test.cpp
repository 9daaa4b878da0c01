/*
 * Checks how replaceMarkers merges answers into one template line. A marker is "@&", an optional
 * field number and the text up to the next blank; the answer is right-aligned in that width or, if
 * longer, written over what follows. The table covers single lines, and the MarkerScan tests cover
 * where scanning resumes and stops.
 */
#include "printing/marker.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// `field` is the slot that gets the answer, which need not be the one the marker names; `what` is
// shown when the case fails.
struct MarkerCase {
    const char* what;
    std::string line;
    int field;
    std::string answer;
    std::string printed;
};

class MarkerReplacement : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerReplacement, PutsTheAnswerIntoTheLine) {
    const MarkerCase& c = GetParam();
    Answers answers;
    answers.set(c.field, c.answer);
    EXPECT_EQ(replaceMarkers(c.line, answers), c.printed) << c.what;
}

// Width and number are taken separately. In "A @&7x5 B" the marker is five characters wide, so Q
// follows four blanks, while the number ends at the x and gives field 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerReplacement,
    ::testing::Values(
        MarkerCase{"a short answer stands right-aligned in the marker's width",
                   "NAME: @&12 ____", 12, "X", "NAME:    X ____"},
        MarkerCase{"a longer answer covers the blank and what follows, the line keeps its length",
                   "NAME: @&12 ____", 12, "RAMIREZA", "NAME: RAMIREZA_"},
        MarkerCase{"an answer as wide as the marker keeps the blank after it",
                   "NAME: @&12 ____", 12, "ABCD", "NAME: ABCD ____"},
        MarkerCase{"an answer running past the end ends the line",
                   "CITY: @&3 __", 3, "SAN LUIS POTOSI", "CITY: SAN LUIS POTOSI"},
        MarkerCase{"no number uses answer 0, padded to the two characters of \"@&\"",
                   "[@& ]", 0, "", "[   ]"},
        MarkerCase{"no number with an answer in slot 0", "[@& ]", 0, "Z", "[ Z ]"},
        MarkerCase{"only the leading digits name the field", "A @&7x5 B", 7, "Q", "A     Q B"},
        MarkerCase{"a decimal point ends the number", "@&1.5 |", 1, "W", "    W |"},
        MarkerCase{"a sign is not a digit: answer 0", "@&-5 |", 0, "N", "   N |"},
        MarkerCase{"a number beyond every field is an unanswered field",
                   "@&99999999999999 |", 9, "unused", std::string(16, ' ') + " |"},
        MarkerCase{"a marker without its blank is left as it stands", "TOTAL @&12", 12, "X", "TOTAL @&12"},
        MarkerCase{"\"@&\" in the last two columns is not a marker", "AB @&", 0, "X", "AB @&"},
        MarkerCase{"a line without markers is printed as it is", "PAGE 1 OF 3", 1, "X", "PAGE 1 OF 3"},
        MarkerCase{"an empty line stays empty", "", 1, "X", ""}));

TEST(MarkerScan, GoesOnAtTheSecondCharacterAfterAnInsertedValue) {
    Answers answers;
    answers.set(1, "A");
    answers.set(2, "B");
    // After "  A" the blank is skipped and the scan finds the second marker.
    EXPECT_EQ(replaceMarkers("@&1 @&2 x", answers), "  A   B x");
    // A value that ends right before a marker hides it: that character is never examined.
    answers.set(1, "ABCD");
    // ABCD fills indexes 0 to 3, covering the blank too. Scanning resumes at index 5, the "&", so
    // the "@" at index 4 is missed.
    EXPECT_EQ(replaceMarkers("@&1 @&2 x", answers), "ABCD@&2 x");
}

TEST(MarkerScan, ExaminesAnAnswerThatRanPastTheEndOnlyUpToTheOriginalLength) {
    Answers answers;
    // The inserted text holds a marker at index 12, but the line as read has only five characters,
    // so "@&2" is printed as text and Z does not appear.
    answers.set(1, "LONG ANSWER @&2 ");
    answers.set(2, "Z");
    // Scanning stops two characters before the end of the line as it was read.
    EXPECT_EQ(replaceMarkers("@&1 .", answers), "LONG ANSWER @&2 ");
}

TEST(MarkerScan, ReplacesEveryMarkerOfALongLine) {
    Answers answers;
    answers.set(5, "Y");
    std::string line, printed;
    // "@&5 " and "  Y " are both four characters, so no replacement shifts the markers after it.
    for (int i = 0; i < 2000; ++i) {
        line += "@&5 ";
        printed += "  Y ";
    }
    EXPECT_EQ(replaceMarkers(line, answers), printed);
}

}  // namespace
}  // namespace tov
