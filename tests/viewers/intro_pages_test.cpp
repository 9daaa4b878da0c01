/*
 * Plays the intro from a small INTRO.TST against a scripted keyboard and clock, and checks the
 * screen, the step returned and the field the engine is left on. Short pages are typed one
 * character per keyboard poll and longer ones are printed, while stars climb both edges; a prompt
 * then waits for a key. Pauses in the script thus decide how far a page has come when it is looked
 * at. Each call of the intro starts at page 1 of the file, but the star colours go on from a count
 * kept in the engine.
 */
#include "viewers/intro_pages.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "support/engine_harness.hpp"
#include "viewer_console.hpp"
#include "viewers/edge_animation.hpp"

namespace tov {
namespace {

using console::characterKey;
using testing::ViewerConsole;
namespace keys = testing::keys;

constexpr const char* kPrompt = "(hit any key to continue)";
constexpr const char* kHint = "WHEN USING TOV, DEPRESS CNTL L TO SEE INSTRUCTIONS AND KEY ASSIGNMENTS";

// INTRO.TST: the counts on one line, then the text lines.
std::string introFile(const std::vector<std::vector<std::string>>& pages) {
    // The first number is the count of pages and the others the lines of each, so two pages of
    // three lines and one give "2,3,1". Without pages it is a lone "0".
    std::string text = std::to_string(pages.size());
    for (const auto& page : pages) text += "," + std::to_string(page.size());
    text += "\r\n";
    for (const auto& page : pages)
        for (const std::string& line : page) text += line + "\r\n";
    return text;
}

std::vector<std::string> linesNamed(const std::string& name, int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back(name + " LINE " + std::to_string(n));
    return lines;
}

class IntroPages : public ::testing::Test {
protected:
    // Any field but 1 would do: it lets a test see that the end of the intro sets the field back
    // to 1.
    IntroPages() { vc.engine.currentField = 7; }

    void writeIntro(const std::vector<std::vector<std::string>>& pages) { vc.writeFile("INTRO.TST", introFile(pages)); }
    // nullopt means that the script ran out with the intro still on the screen; a Step means that
    // it ended.
    std::optional<Step> intro() {
        return vc.runUntilKeysRunOut([&] { return showIntroPages(vc.engine); });
    }
    // The key script: nothing for `seconds` of polling, then the keys.
    void waitThenPress(double seconds, const console::Key& key) {
        vc.backend.pause(seconds);
        vc.backend.press(key);
    }
    // The widths 25 and 70 are the lengths of the two constants, so a change of either text must
    // change its width here.
    bool showsPrompt() const { return vc.text(25, 27, 25) == kPrompt; }
    bool showsHint() const { return vc.text(23, 5, 70) == kHint; }

    ViewerConsole vc;
};

// Five lines stand on rows 8, 11, 14, 17 and 20. "TEN CHARS." starts in column 36, "A" in 40 and
// "LAST" in 39, by (80 - length) / 2 + 1. The empty second line keeps its row.
TEST_F(IntroPages, TypesAShortPageCentredWithWideSpacing) {
    writeIntro({{"TEN CHARS.", "", "A", "B", "LAST"}});
    vc.backend.pause(5);
    EXPECT_EQ(intro(), std::nullopt);
    EXPECT_EQ(vc.text(8, 36, 10), "TEN CHARS.");
    EXPECT_EQ(vc.text(8, 35, 1), " ");
    EXPECT_EQ(vc.colourAt(8, 36), vc.palette(normalColour));
    // Columns 2 to 79 only, since a star may stand in either edge column.
    EXPECT_EQ(vc.rowText(11).substr(1, 78), std::string(78, ' '));
    EXPECT_EQ(vc.text(14, 40, 1), "A");
    EXPECT_EQ(vc.text(20, 39, 4), "LAST");
    EXPECT_TRUE(showsPrompt());
    EXPECT_EQ(vc.colourAt(25, 27), vc.palette(promptColour));
    EXPECT_TRUE(showsHint()) << "a single page is the last page";
}

TEST_F(IntroPages, PrintsLongPagesFromColumnTwo) {
    writeIntro({linesNamed("TEN", 10), linesNamed("THIRTEEN", 13)});
    vc.backend.pause(3);   // the stars climb a row every tenth of a second at the prompt
    EXPECT_EQ(intro(), std::nullopt);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(vc.text(2 + 2 * k, 2, 11), "TEN LINE " + std::to_string(k) + (k < 10 ? " " : ""));
    EXPECT_EQ(vc.text(4, 1, 1), "*") << "column 1 belongs to the stars";

    // Shown again from the start of the file: page 1, then on a key page 2.
    vc.backend.press(keys::Enter);
    vc.backend.pause(1);
    EXPECT_EQ(intro(), std::nullopt);
    EXPECT_EQ(vc.text(7, 2, 15), "THIRTEEN LINE 1");
    EXPECT_EQ(vc.text(19, 2, 16), "THIRTEEN LINE 13");
    // Row 20 held the ninth line of the first page, so this shows that the page was cleared before
    // the next was printed.
    EXPECT_EQ(vc.text(20, 2, 8), "        ");
}

TEST_F(IntroPages, TakesOneKeyboardPollForEachCharacterTyped) {
    // Five lines of 30 characters: 150 polls, a second and a half at the console's 10 ms tick.
    writeIntro({{std::string(30, 'A'), std::string(30, 'B'), std::string(30, 'C'), std::string(30, 'D'),
                 std::string(30, 'E')}});
    // One second is 100 polls: three whole lines and ten characters of the fourth, so the fifth
    // has not begun.
    vc.backend.pause(1.0);
    EXPECT_EQ(intro(), std::nullopt);
    EXPECT_EQ(vc.text(8, 26, 30), std::string(30, 'A'));
    EXPECT_EQ(vc.text(20, 26, 30), std::string(30, ' ')) << "the last line is not typed yet";
    EXPECT_FALSE(showsPrompt());

    // The page is typed again from its start, so 160 polls cover all 150 characters and leave ten
    // for the prompt.
    vc.backend.pause(1.6);
    EXPECT_EQ(intro(), std::nullopt);
    EXPECT_EQ(vc.text(20, 26, 30), std::string(30, 'E'));
    EXPECT_TRUE(showsPrompt());
}

TEST_F(IntroPages, AKeyWhileTypingSkipsToTheNextPageWithoutAPrompt) {
    writeIntro({linesNamed("FIRST", 5), {"SECOND PAGE"}, {"THIRD PAGE"}});
    // After 0.05 seconds about five characters of the first page are typed, so the key comes in
    // the middle of a line.
    waitThenPress(0.05, characterKey('x'));
    vc.backend.pause(1);
    EXPECT_EQ(intro(), std::nullopt);
    // A lone line stands on row 14, and its 11 characters start in column 35.
    EXPECT_EQ(vc.text(14, 35, 11), "SECOND PAGE");
    EXPECT_EQ(vc.text(25, 15, 12), std::string(12, ' ')) << "the notice is gone";
    EXPECT_TRUE(showsPrompt());
    EXPECT_FALSE(showsHint()) << "the hint waits for the last page";
}

TEST_F(IntroPages, ShowsTheNoticeOnTheFirstPageOnlyUntilItsLinesAreComplete) {
    writeIntro({linesNamed("FIRST", 3), linesNamed("LAST", 3)});
    vc.backend.pause(0.05);
    EXPECT_EQ(intro(), std::nullopt);
    const std::string notice = vc.text(25, 15, 52);
    // Only the presence of the notice is checked, so its wording can change without breaking the
    // test.
    EXPECT_NE(notice, std::string(52, ' '));
    EXPECT_EQ(vc.colourAt(25, 15), vc.palette(promptColour));

    vc.backend.pause(2);
    EXPECT_EQ(intro(), std::nullopt);
    // The prompt begins in column 27 and would cover most of the notice. Columns 15 to 26 lie to
    // its left and show whether the notice itself was erased.
    EXPECT_EQ(vc.text(25, 15, 12), std::string(12, ' '));
    EXPECT_TRUE(showsPrompt());
    EXPECT_FALSE(showsHint());
}

TEST_F(IntroPages, EscEndsTheIntroWhileTypingOrAtThePrompt) {
    // The page has 36 characters, about 0.36 seconds of typing, so 0.05 falls within it and 3.0 at
    // the prompt.
    for (double wait : {0.05, 3.0}) {
        ViewerConsole fresh;
        fresh.engine.currentField = 7;
        fresh.writeFile("INTRO.TST", introFile({linesNamed("FIRST", 3), linesNamed("SECOND", 3)}));
        fresh.backend.pause(wait);
        fresh.backend.press(keys::Esc);
        EXPECT_EQ(showIntroPages(fresh.engine), Step::EnterPage) << wait;
        EXPECT_EQ(fresh.engine.currentField, 1);
        // The intro must take Esc out of the keyboard; left there, it would act on the page that
        // follows.
        EXPECT_EQ(fresh.backend.keysLeft(), 0u);
    }
}

TEST_F(IntroPages, EscWhileTypingReadsNoFurtherLines) {
    // The page announces three lines, the file holds one: Esc stops before the others are sought.
    vc.writeFile("INTRO.TST", "2,3,1\r\nONLY ONE\r\n");
    // Two polls into the eight characters of "ONLY ONE". Going on to the second line would raise
    // the error for reading past the end of the file.
    waitThenPress(0.02, keys::Esc);
    EXPECT_EQ(showIntroPages(vc.engine), Step::EnterPage);
    EXPECT_EQ(vc.engine.currentField, 1);
}

// Both pages are typed in full within their second, so each key answers a prompt and the second
// one ends the intro.
TEST_F(IntroPages, EndsWithPageOneAfterTheLastPrompt) {
    writeIntro({{"ONE"}, {"TWO"}});
    waitThenPress(1, characterKey(' '));
    waitThenPress(1, characterKey(' '));
    EXPECT_EQ(showIntroPages(vc.engine), Step::EnterPage);
    EXPECT_EQ(vc.engine.currentField, 1);
}

TEST_F(IntroPages, AnIntroOfNoPagesEntersPageOneAtOnce) {
    writeIntro({});
    EXPECT_EQ(showIntroPages(vc.engine), Step::EnterPage);
    // Not even one poll: a key typed ahead is left for page 1.
    EXPECT_EQ(vc.backend.polls(), 0);
}

TEST_F(IntroPages, StartsTheStarsAtTheBottomOfEveryPageButGoesOnWithTheirColours) {
    // The empty line has nothing to type, so the first poll already belongs to the prompt, and a
    // single key moves on to page 2.
    writeIntro({{""}, {"TWO"}});
    vc.backend.press(characterKey('x'));   // at the first poll: page 1 skipped after one star step
    EXPECT_EQ(intro(), std::nullopt);      // page 2 stops at its first poll, after its first step
    EXPECT_EQ(vc.text(25, 1, 1), "*");
    EXPECT_EQ(vc.text(25, 80, 1), "*");
    // The second step overall is the first of page 2: its star stands on the bottom row again, but
    // in colour 2 and not 1.
    EXPECT_EQ(vc.colourAt(25, 1), (console::Colour{2, 0}));
    EXPECT_EQ(vc.text(24, 1, 1), " ");
    EXPECT_EQ(vc.engine.viewers.edgeStep, 2);
}

TEST(EdgeAnimation, RunsTheStarsUpBothEdgesAndStartsAgainAtTheBottom) {
    ViewerConsole vc;
    // Step s puts a star on row 26 - s, so 24 steps reach row 2 and row 1 stays free. The colours
    // run from 1 to 7 and repeat: row 25 has colour 1, row 19 colour 7 and row 18 colour 1 again.
    for (int step = 1; step <= 24; ++step) edgeAnimationStep(vc.engine);
    for (int row = 2; row <= 25; ++row) {
        const auto colour = static_cast<std::uint8_t>((25 - row) % 7 + 1);
        EXPECT_EQ(vc.text(row, 1, 1), "*") << row;
        EXPECT_EQ(vc.text(row, 80, 1), "*") << row;
        EXPECT_EQ(vc.colourAt(row, 80), (console::Colour{colour, 0})) << row;
    }
    EXPECT_EQ(vc.text(1, 1, 1), " ");

    edgeAnimationStep(vc.engine);   // step 25: the bottom again, in the next colour
    EXPECT_EQ(vc.colourAt(25, 1), (console::Colour{4, 0}));
    // The new star blanks just the row above it; the old trail from row 23 upwards stays until
    // later steps reach it.
    EXPECT_EQ(vc.text(24, 1, 1), " ");
    EXPECT_EQ(vc.text(23, 1, 1), "*");
}

TEST_F(IntroPages, ShowsTheMiddleOfALineTooLongToCentre) {
    std::string line;
    // The letters repeat after 26 characters, so a line shifted by fewer columns than that would
    // not match.
    for (int i = 1; i <= 100; ++i) line += static_cast<char>('A' + i % 26);
    writeIntro({{line}});
    // The 100 characters take about one second to type, also those that fall outside the screen.
    vc.backend.pause(3);
    EXPECT_EQ(intro(), std::nullopt);
    // Character i stands at column i - 10; columns 1 and 80 hold the stars.
    EXPECT_EQ(vc.text(14, 2, 78), line.substr(11, 78));
}

TEST_F(IntroPages, RefusesCountsBeyondItsRoom) {
    // In turn: seven pages, a page of 25 lines where the layout's rows end at 24, a negative count
    // of pages and a negative count of lines.
    for (const char* counts : {"7,1,1,1,1,1,1,1\r\n", "1,25\r\n", "-1\r\n", "1,-2\r\n"}) {
        ViewerConsole fresh;
        fresh.writeFile("INTRO.TST", std::string(counts) + std::string(30, 'X') + "\r\n");
        EXPECT_THROW(showIntroPages(fresh.engine), console::DosError) << counts;
    }
}

// The file announces three lines and holds one, and no key stops the page, so the search for the
// second line fails. The error number is checked because the counts that are refused raise the
// same type.
TEST_F(IntroPages, AFileShorterThanItsCountsReadsPastItsEnd) {
    vc.writeFile("INTRO.TST", "1,3\r\nONLY ONE\r\n");
    vc.backend.pause(3);
    try {
        showIntroPages(vc.engine);
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::InputPastEndOfFile);
    }
}

}  // namespace
}  // namespace tov
