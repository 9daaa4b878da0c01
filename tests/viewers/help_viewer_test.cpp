/*
 * Runs the help viewer against a scripted keyboard and reads the result from the screen, the
 * engine and the backend's counters. Each test writes the help files, queues keys or pauses, and
 * then starts a visit, which either returns the step to take next or is stopped when the script is
 * used up. A stopped visit leaves its screen and edit line in place for the checks and for a
 * following visit. Text typed on row 1 may become the answer of the current field, which is why
 * the fixture sets that field up.
 */
#include "viewers/help_viewer.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "support/engine_harness.hpp"
#include "viewer_console.hpp"

namespace tov {
namespace {

using testing::HelpTopicText;
using testing::ViewerConsole;
namespace keys = testing::keys;

constexpr int kTopic = 2;

class HelpViewer : public ::testing::Test {
protected:
    // Field 5 takes up to three characters and stores them as typed. The tests of stored and
    // dropped responses depend on this length, and the one for capitals changes the type to 6.
    HelpViewer() {
        vc.engine.currentField = 5;
        vc.engine.fieldLen = 3;
        vc.engine.fieldType = 1;
    }

    // Topic 2 with `lines` text lines "LINE n", after a topic 1 of three lines.
    void writeTopic(int lines) {
        // The topic under test is not the first one, so a viewer that ignored the topic's place in
        // the text file would show "OTHER TOPIC" or the wrong lines.
        vc.writeHelp({{1, "OTHER TOPIC", testing::numberedLines(3)}, {kTopic, "YOUR NAME", testing::numberedLines(lines)}});
    }
    // nullopt means that the viewer was still waiting for a key when the script ran out; a Step
    // means that it returned by itself. Tests use the difference to tell staying in the visit from
    // leaving it.
    std::optional<Step> visit() {
        return vc.runUntilKeysRunOut([&] { return showHelpTopic(vc.engine, kTopic); });
    }
    // The last 16 columns of row 2. An indicator with one-digit numbers has 14 characters, so two
    // blanks follow it.
    std::string indicator() const { return vc.text(2, 65, 16); }
    std::string textRow(int row) const { return vc.text(row, 1, 8); }
    int beeps() const { return vc.backend.beeps(); }

    ViewerConsole vc;
};

TEST_F(HelpViewer, ShowsTenLinesOnEverySecondRowUnderTheTitle) {
    writeTopic(11);
    EXPECT_EQ(visit(), std::nullopt);

    EXPECT_EQ(vc.rowText(1), std::string(80, ' '));
    EXPECT_EQ(vc.text(2, 1, 12), "YOUR NAME   ");
    EXPECT_EQ(vc.colourAt(2, 1), vc.palette(textColour3));
    EXPECT_EQ(indicator(), " PAGE 1  OF 2   ");
    EXPECT_EQ(vc.colourAt(2, 66), vc.palette(normalColour));
    EXPECT_EQ(vc.rowText(3), std::string(80, '-'));
    for (int n = 1; n <= 10; ++n) {
        // The numbers are padded to eight characters, two blanks for one digit and one for 10, so
        // leftovers behind the text would show. Line n stands on row 2 + 2n, from 4 to 22, and the
        // row below it is blank.
        EXPECT_EQ(vc.text(2 + 2 * n, 1, 8), "LINE " + std::to_string(n) + std::string(n < 10 ? 2 : 1, ' '));
        EXPECT_EQ(vc.rowText(3 + 2 * n), std::string(80, ' '));
    }
    EXPECT_EQ(vc.rowText(24), "      key:   home     page up   page down     esc        end         enter      ");
    EXPECT_EQ(vc.rowText(25), "operation:  page 1   prev page  next page  exit help  last page  next/response  ");
    EXPECT_EQ(vc.colourAt(25, 1), vc.palette(editLineColour));
}

// The terminal's cursor waits on row 1, where typed text goes, not on the last cell written.
TEST_F(HelpViewer, TheCursorWaitsWhereTypingGoesOn) {
    writeTopic(3);
    vc.backend.type("ab");
    vc.backend.press(console::characterKey(console::ascii::Backspace));
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(vc.text(1, 1, 2), "a ");
    EXPECT_EQ(vc.console.screen().cursorRow(), 1);
    EXPECT_EQ(vc.console.screen().cursorColumn(), 2);
}

TEST_F(HelpViewer, PutsTheEleventhLineAloneOnPageTwo) {
    writeTopic(11);
    vc.backend.press(keys::PgDn);
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 2  OF 2   ");
    EXPECT_EQ(textRow(4), "LINE 11 ");
    EXPECT_EQ(vc.rowText(6), std::string(80, ' '));
    EXPECT_EQ(vc.text(24, 1, 16), "      key:   hom");
}

// Twenty lines fill exactly two pages, so the second key finds no page 3 and ends the visit. Each
// key gets its own console and files, so that nothing carries over from the visit before it.
TEST_F(HelpViewer, EndsOnTheLastPageWithTheKeysThatShowTheNextPage) {
    for (const console::Key& key : {keys::PgDn, keys::Down, keys::Right, keys::Enter, keys::F1, keys::F10,
                                    keys::Tab, keys::ctrl('L')}) {
        ViewerConsole fresh;
        fresh.writeHelp({{kTopic, "T", testing::numberedLines(20)}});
        fresh.engine.fieldLen = 3;
        fresh.backend.press(keys::PgDn);   // page 2 of 2
        fresh.backend.press(key);
        EXPECT_EQ(fresh.runUntilKeysRunOut([&] { return showHelpTopic(fresh.engine, kTopic); }), Step::RepaintPage)
            << "key code " << int(key.back());
    }
}

TEST_F(HelpViewer, HomeAndEndStayInTheVisit) {
    writeTopic(25);
    vc.backend.press(keys::End);
    vc.backend.press(keys::End);   // the last page again
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 3  OF 3   ");
    EXPECT_EQ(textRow(4), "LINE 21 ");

    vc.backend.press(keys::Home);
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 1  OF 3   ");
    EXPECT_EQ(textRow(4), "LINE 1  ");
}

// The three keys lead from page 1 to 2, to 3 and back to 2. On page 1 a further step back neither
// leaves the visit nor wraps round to the last page.
TEST_F(HelpViewer, GoesBackAPageWithUpAndStaysOnPageOne) {
    writeTopic(25);
    for (const console::Key& key : {keys::PgDn, keys::PgDn, keys::Up}) vc.backend.press(key);
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 2  OF 3   ");

    vc.backend.press(keys::Left);
    vc.backend.press(keys::PgUp);   // on page 1: page 1 again
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 1  OF 3   ");
    EXPECT_EQ(textRow(4), "LINE 1  ");
}

// "@2" would fit the field's three characters, but the leading @ makes it a page number: the
// viewer stays, moves to page 2 and empties the edit line.
TEST_F(HelpViewer, JumpsToAPageTypedAfterAnAt) {
    writeTopic(25);
    vc.backend.type("@2\r");
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 2  OF 3   ");
    EXPECT_EQ(vc.engine.editLine, "");
    EXPECT_EQ(beeps(), 0);
}

// With three pages, 0 and 4 lie just outside the range on either side; the other two responses
// hold no number. Each beeps once and then acts like a plain Enter on page 1, which gives page 2.
TEST_F(HelpViewer, BeepsAtAPageThatDoesNotExistAndShowsTheNext) {
    for (const char* response : {"@0\r", "@4\r", "@x\r", "@\r"}) {
        ViewerConsole fresh;
        fresh.writeHelp({{kTopic, "T", testing::numberedLines(25)}});
        fresh.engine.fieldLen = 3;
        fresh.backend.type(response);
        EXPECT_EQ(fresh.runUntilKeysRunOut([&] { return showHelpTopic(fresh.engine, kTopic); }), std::nullopt);
        EXPECT_EQ(fresh.text(2, 65, 14), " PAGE 2  OF 3 ") << response;
        EXPECT_EQ(fresh.backend.beeps(), 1) << response;
    }
}

TEST_F(HelpViewer, StoresAFittingResponseInCapitalsForACapitalsField) {
    writeTopic(25);
    vc.engine.fieldType = 6;
    vc.backend.type("abc");
    EXPECT_EQ(visit(), std::nullopt);
    // The capitals are already on row 1 before Enter, so the change is made while typing and not
    // when the answer is stored.
    EXPECT_EQ(vc.text(1, 1, 4), "ABC ");

    // The second visit has no key but Enter. It can store "ABC" because the edit line lives in the
    // engine and outlasts the first visit.
    vc.backend.press(keys::Enter);
    EXPECT_EQ(visit(), Step::RepaintPage);
    EXPECT_EQ(vc.engine.answers[5], "ABC");
    EXPECT_EQ(vc.engine.editLine, "");
}

// The typed "b1" goes behind the "a" already in the edit line. The result has three characters,
// exactly the field's length, so the limit itself still fits.
TEST_F(HelpViewer, StoresTheResponseAsTypedInAnOrdinaryField) {
    writeTopic(3);
    vc.engine.editLine = "a";   // typed in the field before F1
    vc.backend.type("b1\r");
    EXPECT_EQ(visit(), Step::RepaintPage);
    EXPECT_EQ(vc.engine.answers[5], "ab1");
    EXPECT_FALSE(vc.engine.untouched);
}

// "abcd" has one character too many. It is dropped whole rather than cut to "abc", the old answer
// stays, and Enter then acts as the key for the next page, without a beep.
TEST_F(HelpViewer, DropsAResponseLongerThanTheFieldAndShowsTheNextPage) {
    writeTopic(25);
    vc.engine.answers.set(5, "OLD");
    vc.backend.type("abcd\r");
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(vc.engine.answers[5], "OLD");
    EXPECT_EQ(vc.engine.editLine, "");
    EXPECT_EQ(indicator(), " PAGE 2  OF 3   ");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(HelpViewer, BackspaceErasesOnRowOneOrGoesBackAPage) {
    writeTopic(25);
    vc.backend.press(keys::PgDn);
    vc.backend.type("xy");
    vc.backend.press(keys::Backspace);
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(vc.text(1, 1, 3), "x  ");
    EXPECT_EQ(vc.engine.editLine, "x");

    vc.backend.press(keys::Backspace);
    // The first of these two erases the "x"; only the second finds the edit line empty and goes
    // back from page 2 to page 1.
    vc.backend.press(keys::Backspace);   // empty now: the previous page
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 1  OF 3   ");
}

TEST_F(HelpViewer, TypesAnExtendedKeyOutsideTheCommandKeysWithBothItsCharacters) {
    writeTopic(3);
    vc.backend.press(console::extendedKey(console::scan::ShiftF1));
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(vc.engine.editLine, console::extendedKey(console::scan::ShiftF1));
}

// The mode is set to a value other than the usual one, so a viewer that reset it on leaving would
// be noticed.
TEST_F(HelpViewer, EscEndsTheVisitFromAnyPageAndLeavesTheModeWord) {
    writeTopic(25);
    vc.engine.entryMode = EntryMode::ListHelp;
    vc.backend.press(keys::Esc);
    EXPECT_EQ(visit(), Step::RepaintPage);
    EXPECT_EQ(vc.engine.entryMode, EntryMode::ListHelp);
    EXPECT_EQ(vc.engine.answers[5], "");
}

// No poll of the keyboard at all: a key the user has typed ahead stays there for the page that is
// painted next.
TEST_F(HelpViewer, ShowsATopicWithoutTextAsItsTitleAndLeavesAtOnce) {
    vc.writeHelp({{kTopic, "NOTHING MORE", {}}});
    EXPECT_EQ(visit(), Step::RepaintPage);
    EXPECT_EQ(vc.text(2, 1, 12), "NOTHING MORE");
    EXPECT_EQ(vc.backend.polls(), 0);
}

// The pause of 61 seconds passes the limit of 60 before Esc is reached, so the visit must end with
// the idle step and not with the one that Esc gives.
TEST_F(HelpViewer, GoesToTheIdleScreenAfterTheIdleTime) {
    writeTopic(3);
    vc.engine.lastKeyTime = vc.console.secondsOfDay();
    vc.engine.idleLimit = 60;
    vc.backend.pause(61);
    vc.backend.press(keys::Esc);
    EXPECT_EQ(visit(), Step::IdleScreen);
}

// Records of HELPSTAT that no data-set tool would write: the viewer must stay on its feet.
TEST_F(HelpViewer, SurvivesNonsenseTopicRecords) {
    writeTopic(3);
    // A record holds two numbers of four characters, the title line and the last line: here 9 and
    // 4.
    vc.writeHelpStat(kTopic, "   9   4");   // last before first: the title only
    EXPECT_EQ(visit(), Step::RepaintPage);

    vc.writeHelpStat(kTopic, "   19999");   // far past the end of HELPTEXT: blank lines
    vc.backend.press(keys::End);
    EXPECT_EQ(visit(), std::nullopt);
    EXPECT_EQ(indicator(), " PAGE 1000  OF 1");
    EXPECT_EQ(vc.rowText(4), std::string(80, ' '));

    for (const char* record : {"  -5   3", "   0   3", "abcdefgh"}) {
        vc.writeHelpStat(kTopic, record);
        EXPECT_THROW(visit(), console::DosError) << record;
    }
}

// Topic numbers start at 1, so 0 and -3 have no record.
TEST_F(HelpViewer, ATopicOfZeroOrAMissingFileIsAFileError) {
    writeTopic(3);
    EXPECT_THROW(showHelpTopic(vc.engine, 0), console::DosError);
    EXPECT_THROW(showHelpTopic(vc.engine, -3), console::DosError);
    std::filesystem::remove(vc.directory / "HELPTEXT.TST");
    // Caught by hand, since EXPECT_THROW checks only the type and the error number matters here.
    try {
        showHelpTopic(vc.engine, kTopic);
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::FileNotFound);
    }
}

}  // namespace
}  // namespace tov
