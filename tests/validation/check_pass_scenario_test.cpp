// Both check passes in the whole engine, with their resume keys.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "validation/pass_scenario.hpp"

namespace tov {
namespace {

using testing::EngineHarness;
namespace keys = testing::keys;

constexpr int kTally = 14;   // fieldCount + 1 of the fixture

class CheckPassScenario : public ::testing::Test {
protected:
    // Starts the engine on page 1, field 1, with these answers loaded.
    void start(std::map<int, std::string> changes = {}) {
        auto answers = testing::rightAnswers();
        for (auto& [field, text] : changes) answers[field] = text;
        testing::saveAnswers(h, answers);
    }
    EngineHarness::Ending run() { return h.run(); }

    std::string row(int r) const { return testing::trimmed(h.row(r)); }
    Engine& e() { return h.engine(); }
    std::string tally() { return e().answers[kTally]; }
    bool stoppedAt(int field, int page) {
        return e().entryMode == EntryMode::Checking && e().currentField == field && e().currentPage == page;
    }
    bool ended() { return h.engine().entryMode == EntryMode::Normal && h.engine().check.kind == CheckPassState::Kind::None; }

    EngineHarness h{testing::passesFixture()};
};

TEST_F(CheckPassScenario, WithEveryAnswerRightComesBackToTheFieldWhereItStarted) {
    start();
    h.press(keys::Enter, 2);   // to field 3
    h.press(keys::F6);
    ASSERT_EQ(run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentField, 3);
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(tally(), "");
    EXPECT_EQ(h.beeps(), 0);
    EXPECT_EQ(h.text(3, 65, 11), "____ SCREEN");   // the indicator is gone again
}

TEST_F(CheckPassScenario, AWrongAnswerOnALaterPageStopsThereWithTheMessagesOnRows1And3) {
    start({{12, "1234"}, {8, "US"}});   // a ZIP code of four digits in the United States
    h.press(keys::F6);
    run();
    ASSERT_TRUE(stoppedAt(12, 4)) << h.screenDump();
    EXPECT_EQ(e().pageShown, 4);
    EXPECT_EQ(row(4), " ZIP CODE [1234      ]   GRADE LEVEL [12]") << "page 4 painted with its answers";
    EXPECT_EQ(row(1), "A ZIP CODE HAS FIVE OR NINE DIGITS");
    EXPECT_EQ(h.colourAt(1, 1), h.paletteColour(editLineColour));
    EXPECT_EQ(row(2), "TYPE THE ZIP CODE");
    EXPECT_EQ(row(3), "CORRECT THE ANSWER AND PRESS ENTER; CTRL+T ACCEPTS IT; CTRL+N GOES ON; ESC ENDS");
    EXPECT_EQ(h.colourAt(3, 79), h.paletteColour(editLineColour));
    EXPECT_EQ(tally(), " 1");
    EXPECT_EQ(h.beeps(), 1);
}

TEST_F(CheckPassScenario, EnterAfterACorrectionChecksTheFieldAgain) {
    start({{3, "12345678"}});
    h.press(keys::F6);
    h.type("1234");            // still wrong
    h.press(keys::Enter);
    run();
    ASSERT_TRUE(stoppedAt(3, 1)) << h.screenDump();
    EXPECT_EQ(e().answers[3], "1234");
    EXPECT_EQ(tally(), " 2");
    EXPECT_EQ(row(1), "A SOCIAL SECURITY NUMBER HAS NINE DIGITS");
}

TEST_F(CheckPassScenario, AFieldCorrectedWithEnterLeadsToTheQuestionAtTheEnd) {
    start({{3, "12345678"}});
    h.press(keys::F6);
    h.type("123456789");
    h.press(keys::Enter);
    run();
    EXPECT_EQ(row(2), "THERE WERE ERRORS; CHECK AGAIN?  (Y/N)") << h.screenDump();
    EXPECT_EQ(e().answers[3], "123456789");
}

TEST_F(CheckPassScenario, NoToTheQuestionEndsThePass) {
    start({{3, "12345678"}});
    h.press(keys::Enter);   // start on field 2
    h.press(keys::F6);
    h.type("123456789");
    h.press(keys::Enter);
    h.type("n");
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentField, 2);
    EXPECT_EQ(tally(), " 1");
}

TEST_F(CheckPassScenario, CtrlTAcceptsTheAnswerAndThePassEndsWithoutTheQuestion) {
    start({{3, "12345678"}});
    h.press(keys::F6);
    h.press(keys::ctrl('T'));
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_NE(row(2), "THERE WERE ERRORS; CHECK AGAIN?  (Y/N)");
    EXPECT_EQ(e().answers[3], "12345678");
    EXPECT_EQ(e().currentField, 1);
    EXPECT_EQ(tally(), " 1");   // the tally counts reports, accepted or not
}

TEST_F(CheckPassScenario, CtrlNGoesOnWithTheNextFailure) {
    start({{3, "12345678"}, {8, "US"}, {12, "1234"}});
    h.press(keys::F6);
    h.press(keys::ctrl('N'));
    run();
    ASSERT_TRUE(stoppedAt(12, 4)) << h.screenDump();
    EXPECT_EQ(tally(), " 2");
}

TEST_F(CheckPassScenario, AfterCtrlNTheQuestionRunsThePassAgainFromPageOne) {
    start({{3, "12345678"}, {8, "US"}, {12, "1234"}});
    h.press(keys::F6);
    h.press(keys::ctrl('N'), 2);
    h.type("y");
    run();
    ASSERT_TRUE(stoppedAt(3, 1)) << h.screenDump();
    EXPECT_EQ(tally(), " 3");
    EXPECT_EQ(e().check.checkErrorCount, 1);
}

TEST_F(CheckPassScenario, EscEndsThePassOnThePageWhereItWasPressed) {
    start({{8, "US"}, {12, "1234"}});
    h.press(keys::Enter);           // start on field 2
    h.press(keys::F6);
    h.press(keys::PgUp);            // the applicant looks at page 3 while correcting
    h.press(keys::Esc);
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentPage, 3);
    EXPECT_EQ(e().pageShown, 3);
    EXPECT_EQ(h.text(3, 65, 11), "____ SCREEN");
    EXPECT_NE(row(2), "THERE WERE ERRORS; CHECK AGAIN?  (Y/N)");
}

TEST_F(CheckPassScenario, CtrlKEndsThePassToo) {
    start({{3, "12345678"}});
    h.press(keys::F6);
    h.press(keys::ctrl('K'));
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(e().check.checkErrorCount, 0);
}

TEST_F(CheckPassScenario, APageThatIsShownIsChecked) {
    start({{5, "X"}});              // page 2 shown, its two required answers empty
    h.press(keys::F6);
    run();
    ASSERT_TRUE(stoppedAt(6, 2)) << h.screenDump();
    EXPECT_EQ(row(1), "THIS ANSWER IS REQUIRED");
}

TEST_F(CheckPassScenario, APageSkippedAtTheMomentOfThePassIsNotChecked) {
    start({{5, "X"}});
    h.press(keys::F6);
    h.press(keys::Esc);             // ends on page 2, on its last field
    h.press(keys::Home);
    h.press(keys::Left);            // back to page 1, field 5
    h.press(keys::ctrl('B'));       // the tick goes: page 2 is skipped again
    h.press(keys::F6);
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(e().currentField, 5);
}

TEST_F(CheckPassScenario, CtrlRChecksThePageOnScreen) {
    start({{5, "X"}});
    h.press(keys::PgDn);
    h.press(keys::ctrl('R'));
    run();
    ASSERT_TRUE(stoppedAt(6, 2)) << h.screenDump();
}

TEST_F(CheckPassScenario, CtrlRChecksOnlyThePageOnScreenAndAsksNothing) {
    start({{3, "12345678"}, {8, "US"}, {12, "1234"}});
    h.type("\x0A");                 // Ctrl+J: go to page 4
    h.type("4");
    h.press(keys::Enter);
    h.press(keys::ctrl('R'));
    h.press(keys::ctrl('N'));       // one stop only, at field 12; no question at the end
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().currentPage, 4);
    EXPECT_EQ(e().currentField, 12);
    EXPECT_EQ(tally(), " 1");
}

// The month/year order rule reports on the field before the one under check.
TEST_F(CheckPassScenario, AFailureOnThePreviousFieldStopsThere) {
    start({{9, "06/95"}, {10, "05/95"}});
    h.press(keys::F6);
    run();
    ASSERT_TRUE(stoppedAt(9, 3)) << h.screenDump();
    EXPECT_EQ(row(1), "THE DATES ARE OUT OF ORDER");
}

// The failure names the field before the one under check: Ctrl+N goes on behind the field
// under check instead of meeting the same failure again.
TEST_F(CheckPassScenario, CtrlNAfterAFailureOnThePreviousFieldGoesOnBehindTheFieldUnderCheck) {
    start({{9, "06/95"}, {10, "05/95"}});
    h.press(keys::F6);
    h.press(keys::ctrl('N'));
    run();
    EXPECT_EQ(row(2), "THERE WERE ERRORS; CHECK AGAIN?  (Y/N)") << h.screenDump();
    EXPECT_EQ(tally(), " 1");
}

TEST_F(CheckPassScenario, EnterAfterAFailureOnThePreviousFieldChecksFromThatField) {
    start({{9, "06/95"}, {10, "05/95"}});
    h.press(keys::F6);
    h.type("04/95");
    h.press(keys::Enter);
    h.type("N");
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(tally(), " 1");
    EXPECT_EQ(e().answers[9], "04/95");
}

// The description rule on the page on screen; an unknown code is handed back uncounted.
TEST_F(CheckPassScenario, TheDescriptionIsFilledOnThePageOnScreen) {
    start();
    h.press(keys::PgDn, 1);         // page 3 (page 2 skipped)
    h.press(keys::F6);
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().answers[11], "MEXICO         ");
}

TEST_F(CheckPassScenario, AnUnknownCodeHandsTheCodeFieldBackUncounted) {
    start({{8, "xx"}});
    h.press(keys::PgDn);
    h.press(keys::F6);
    run();
    ASSERT_TRUE(stoppedAt(8, 3)) << h.screenDump();
    EXPECT_EQ(row(2), "CODE NOT FOUND");
    EXPECT_EQ(e().answers[8], "XX");
    EXPECT_EQ(tally(), "");          // not reported, not counted
}

TEST_F(CheckPassScenario, EnterOnTheCorrectedCodeLooksItUpAgain) {
    start({{8, "xx"}});
    h.press(keys::PgDn);
    h.press(keys::F6);
    h.type("CA");
    h.press(keys::Enter);
    run();
    EXPECT_TRUE(ended()) << h.screenDump();
    EXPECT_EQ(e().answers[11], "CANADA         ");
    EXPECT_EQ(e().currentPage, 3);
    EXPECT_EQ(e().currentField, 8);
}

TEST_F(CheckPassScenario, ACodeWithABlankDescriptionIsReportedOnTheCodeField) {
    start({{8, "DE"}});
    h.press(keys::PgDn);
    h.press(keys::F6);
    run();
    ASSERT_TRUE(stoppedAt(8, 3)) << h.screenDump();
    EXPECT_EQ(row(1), "CODE NOT FOUND");
    EXPECT_EQ(tally(), " 1");
}

// Many Ctrl+N over one pass never deepen anything: every key is one step.
TEST_F(CheckPassScenario, RepeatedFailuresAndResumesKeepGoing) {
    start({{3, "1"}});
    h.press(keys::F6);
    for (int i = 0; i < 300; ++i) {
        h.press(keys::Enter);       // the same wrong answer, checked again
    }
    run();
    ASSERT_TRUE(stoppedAt(3, 1)) << h.screenDump();
    EXPECT_EQ(tally(), " 301");
}

}  // namespace
}  // namespace tov
