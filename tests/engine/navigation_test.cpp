// Moves between fields and pages: the cursor keys, PgUp and PgDn with their skips, Enter
// with its rules and the fixed country rules.
#include "engine/navigation.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

// An answer put straight into the engine's store, without typing or commit.
struct Answer {
    int field;
    std::string text;
};

// One move. The start is given as a page and a number of Tabs rather than a field, so passed-over
// fields must be counted out of tabs.
struct MoveCase {
    const char* name;
    std::vector<Answer> answers;     // given before the keys
    int startPage;                   // reached with Ctrl+J (its first field)
    int tabs;                        // then Tab this many times
    std::vector<console::Key> keys;
    int page, field;                 // where the engine stands afterwards
};

// Tabs pass over a type 24 field as Right does. On page 2 that is field 17, so 11 Tabs from field
// 14 reach 26, not 25. On page 3 nothing is passed: 4 Tabs from 27 give field 31, and 10 give 37,
// from where Enter goes to 39 when field 33 holds US. The rows with field 12 answered move past
// page 4 in both directions.
const MoveCase kMoves[] = {
    {"PgDnOnTheLastPageGoesToPageOne", {}, 5, 0, {PgDn}, 1, 1},
    {"PgUpOnPageOneGoesToTheLastPage", {}, 1, 0, {PgUp}, 5, field::plain},
    {"CtrlZAndCtrlAAsPgDnAndPgUp", {}, 2, 0, {ctrl('Z'), ctrl('Z'), ctrl('A')}, 3, field::l},
    {"PgDnSkipsAPageWhoseFieldIsAnswered", {{field::skip4, "X"}}, 3, 0, {PgDn}, 5, field::plain},
    {"PgUpSkipsItToo", {{field::skip4, "X"}}, 5, 0, {PgUp}, 3, field::l},
    {"SkippedPageShownWhenTheAnswerIsEmpty", {}, 3, 0, {PgDn}, 4, field::r},
    {"RightOnTheLastFieldOfAPage", {}, 1, 12, {Right}, 2, field::street},
    {"RightOnTheLastFieldOfTheApplication", {}, 5, 0, {End, Right}, 1, 1},
    {"RightIntoASkippedPageGoesOn", {{field::skip4, "X"}}, 3, 13, {Right}, 5, field::plain},
    {"LeftOnTheFirstFieldOfAPage", {}, 2, 0, {Left}, 1, field::jumper},
    {"LeftIntoASkippedPageGoesBackFurther", {{field::skip4, "X"}}, 5, 0, {Left}, 3, field::means},
    {"BackspaceWithNothingTypedAsLeft", {}, 1, 3, {Backspace}, 1, field::tick},
    {"RightPassesOverTypeTwentyFour", {}, 2, 2, {Right}, 2, field::c},
    {"LeftPassesOverTypeTwentyFour", {}, 2, 3, {Left}, 2, field::a},
    {"UpFollowsTheUpTarget", {}, 2, 2, {Up}, 2, field::street},
    {"UpWithTargetZeroLandsOnTheLastField", {}, 1, 0, {Up}, 1, field::jumper},
    {"DownFollowsTheDownTarget", {}, 1, 0, {Down}, 1, field::tick},
    {"DownFromFieldFourteenIsTheNextField", {}, 2, 0, {Down}, 2, field::country},
    {"DownFromFieldThirtyTwoIsTheNextField", {}, 3, 5, {Down}, 3, field::home},
    {"HomeAndEndWithNothingTyped", {}, 2, 3, {End}, 2, 26},
    {"HomeGoesToTheFirstField", {}, 2, 3, {Home}, 2, field::street},
    {"EnterRuleZeroNextField", {}, 1, 0, {Enter}, 1, field::firstName},
    {"EnterRuleZeroOnTheLastFieldOfThePage", {}, 2, 11, {Enter}, 3, field::l},
    {"EnterRuleOneAnsweredJumpsToALaterPage", {{field::jumper, "YES"}}, 1, 12, {Enter}, 3, field::target},
    {"EnterRuleOneEmptyGoesToTheNextField", {}, 1, 12, {Enter}, 2, field::street},
    {"EnterRuleTwoEmptyJumps", {}, 3, 4, {Enter}, 3, field::always},
    {"EnterRuleTwoAnsweredNextField", {{field::ifEmpty, "A"}}, 3, 4, {Enter}, 3, field::downFix},
    {"EnterRuleEightAlwaysJumps", {}, 3, 7, {Enter}, 1, 1},
    {"EnterRuleNineStays", {}, 3, 8, {Enter}, 3, field::stay},
    {"UsInFifteenPassesOverTwenty", {{field::country, "US"}}, 2, 4, {Enter}, 2, 21},
    {"OtherCountryStopsOnTwenty", {{field::country, "CA"}}, 2, 4, {Enter}, 2, 20},
    {"UsInThirtyThreePassesOverThirtyEight", {{field::home, "US"}}, 3, 10, {Enter}, 3, 39},
    {"OtherKeysGiveTheFieldAgain", {}, 2, 1, {Ins, ctrl('F'), ctrl('G'), ctrl('K'), ctrl('N'), ctrl('T')}, 2, field::country},
};

class Moves : public EngineScenario, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, EndOnTheExpectedField) {
    const MoveCase& c = GetParam();
    goToPage(c.startPage);
    // With tabs at 0 no key is pressed and the page's first field stays current.
    h.press(Tab, c.tabs);
    for (const console::Key& key : c.keys) h.press(key);
    // Answers typed in before the keys are given directly, as a restored application would.
    h.onEveryKeyPoll([this, &c, given = false]() mutable {
        // The hook runs on each poll, but the answers must go in once only; setting them again
        // would overwrite what the keys have changed since.
        if (given) return;
        for (const Answer& a : c.answers) e().answers.set(a.field, a.text);
        given = true;
    });
    run();
    EXPECT_EQ(e().currentPage, c.page);
    EXPECT_EQ(e().currentField, c.field);
    // The page painted must be the page the engine works on, which a move that changes only the
    // number would miss.
    EXPECT_EQ(e().pageShown, c.page);
}

INSTANTIATE_TEST_SUITE_P(EngineNavigation, Moves, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScenario, EnterOnAnEmptyCodeFieldEmptiesItsDescription) {
    goToPage(3);
    // 12 Tabs from field 27 to field 39, whose description is the field after it.
    h.press(Tab, field::codeSource - field::l);
    h.onEveryKeyPoll([this, given = false]() mutable {
        // The guard matters here: if a poll after Enter set the text again, the emptied
        // description would look as if it had been kept.
        if (!given) e().answers.set(field::means, "OLD TEXT");
        given = true;
    });
    h.press(Enter);
    run();
    EXPECT_EQ(e().answers[field::means], "");
}

TEST_F(EngineScenario, PageEntryPaintsAnswersAndTheActiveField) {
    h.type("PEREZ");
    h.press(Enter);
    h.type("MARIA");
    h.press(Enter);
    // Leaving the page and coming back forces it to be painted from the stored answers instead of
    // from what typing left on the screen. PgUp enters on the first field, so that one has the
    // active colour and the second the plain field colour.
    h.press(PgDn);
    h.press(PgUp);
    run();
    EXPECT_EQ(shown(field::lastName).substr(0, 5), "PEREZ");
    EXPECT_EQ(colourOfField(field::lastName), h.paletteColour(activeFieldColour));
    EXPECT_EQ(colourOfField(field::firstName), h.paletteColour(fieldColour));
    EXPECT_EQ(e().lastMessageNo, 51) << "the prompt of the field is on the message line";
}

TEST_F(EngineScenario, DuringACheckPassAMoveToAnotherPageLeadsBackToTheCheckPage) {
    goToPage(3);
    // With nothing typed, End goes to the last field of the page, so the Right below would
    // normally lead to page 4.
    h.press(End);
    run();
    // The check pass is set up by hand between two runs. The second run must therefore resume at
    // the keyboard loop, because run() begins at start-up.
    e().entryMode = EntryMode::Checking;
    e().check.checkPage = 2;
    h.press(Right);
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(e().currentPage, 2);
    // The engine enters the check page on its first field, not on the field next to the one it
    // left.
    EXPECT_EQ(e().currentField, field::street);
    EXPECT_EQ(h.text(3, 65, 8), "CHECKING");
}

// PgDn is the exception to the rule above: it reaches page 2 although the check page is 1.
TEST_F(EngineScenario, PgDnDuringACheckPassShowsTheOtherPage) {
    run();
    e().entryMode = EntryMode::Checking;
    e().check.checkPage = 1;
    h.press(PgDn);
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(e().currentPage, 2);
}

TEST_F(EngineScenario, EveryPageSkippedShowsAPageInsteadOfSearchingForEver) {
    run();
    // Page 4 skipped by its rule, every other page given a rule on an answered field.
    for (int p : {1, 2, 3, 5}) e().pages.skip[static_cast<std::size_t>(p)] = "120001";
    // Both answers are needed, one for the rules set above and one for the rule of page 4; a skip
    // rule has no effect while its field is empty.
    e().answers.set(1, "X");
    e().answers.set(field::skip4, "X");
    // Both directions are tried, since each searches for a page that is not skipped. If either
    // search had no end, the run would hang here instead of failing.
    h.press(PgDn);
    h.press(PgUp);
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    // Which page is shown is left open. What counts is that it exists and that the screen agrees
    // with it.
    EXPECT_GE(e().currentPage, 1);
    EXPECT_LE(e().currentPage, 5);
    EXPECT_EQ(e().pageShown, e().currentPage);
}

}  // namespace
}  // namespace tov::testing
