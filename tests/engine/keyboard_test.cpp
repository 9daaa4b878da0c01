// The keyboard loop, the idle screen and the commands that live in the engine itself.
#include "engine/keyboard.hpp"
#include "program/keyboard_loop.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

// As long as nothing was typed there is nothing to ask about: F7 ends the engine and the message
// line stays blank.
TEST_F(EngineScenario, F7BeforeAnyKeyEndsAtOnce) {
    h.press(F7);
    EXPECT_EQ(h.run(), EngineHarness::Ending::Finished);
    EXPECT_EQ(h.row(2), std::string(80, ' '));
}

TEST_F(EngineScenario, QuitAsksOnceAKeyWasTyped) {
    // One typed character is enough to make the quit keys ask first.
    h.type("A");
    h.press(ctrl('Q'));
    h.type("?");   // any other key: a beep and the question again
    h.type("c");   // C: back to the field
    run();
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(e().lastMessageNo, 51) << "the field's prompt is back";
    // The question is asked anew after C, this time through F7, and N leaves without saving.
    h.press(F7);
    h.type("n");
    EXPECT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::Finished);
}

TEST_F(EngineScenario, QuitWithYesGoesToTheSaveWithEnd) {
    h.type("A");
    run();
    // The Y must be queued before dispatchKey is called, because the question reads its reply from
    // the keyboard inside that call.
    h.type("y");
    EXPECT_EQ(dispatchKey(e(), F7), Step::SaveQuestion);
    // The word in the edit line goes along to the save step, which is returned here but not
    // performed.
    EXPECT_EQ(e().editLine, "END");
}

TEST_F(EngineScenario, ExtendedKeysOutsideTheTableDoNothing) {
    run();
    // The whole screen is compared before and after, so a stray echo, message or moved mark would
    // show up.
    const std::string before = h.screenDump();
    h.press(console::extendedKey(console::scan::ShiftF1));
    h.press(console::extendedKey(console::scan::CtrlLeft));
    h.press(console::extendedKey(console::scan::ShiftTab));
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.screenDump(), before);
    EXPECT_EQ(h.beeps(), 0);
    EXPECT_TRUE(e().untouched) << "extended keys do not count as typing";
}

// The codes 28 and 128 go into the edit line as characters, unlike the Ctrl letters (1 to 26) and
// Esc (27), which are commands.
TEST_F(EngineScenario, ControlCodesAboveTwentySevenAreTyped) {
    h.type("\x1c\x80");
    run();
    EXPECT_EQ(e().editLine, "\x1c\x80");
}

TEST_F(EngineScenario, IdleScreenAfterTheLimitAndAnyKeyReturns) {
    h.press(Tab, 3);
    // One second past the limit of 180 seconds; the test with 179 covers the other side.
    h.pause(181);
    run();
    EXPECT_TRUE(h.screenShows("TOV")) << h.screenDump();
    EXPECT_FALSE(h.screenShows("SCREEN"));
    h.type("z");
    // The first run ended inside the idle screen, so the engine is resumed at that step. Starting
    // at the keyboard loop would skip the return to the page that is checked here.
    ASSERT_EQ(h.runFrom(Step::IdleScreen), EngineHarness::Ending::ScriptEnded);
    EXPECT_TRUE(h.screenShows("TEST UNIVERSITY APPLICATION"));
    EXPECT_EQ(e().currentField, field::code);
    EXPECT_EQ(e().editLine, "") << "the key that ends the idle screen is not typed";
}

// A waiting program sleeps until its next deadline: the idle screen's time, then each move of
// the mark once a second. It does not wake to look at the clock in between.
TEST_F(EngineScenario, WaitingSleepsUntilTheIdleScreenAndThenASecondAtATime) {
    run();
    // The count is taken after a first run, so that the polls of that run are left out of the
    // difference below.
    const long pollsBefore = h.keys().polls();
    const double start = e().console.secondsOfDay();
    h.pause(190);
    run();
    EXPECT_TRUE(h.screenShows("TOV")) << h.screenDump();
    // The console's clock must have moved by the length of the pause, which shows that sleeping
    // neither loses nor adds time.
    EXPECT_NEAR(e().console.secondsOfDay() - start, 190, 0.05);
    // Three to reach the idle screen, then about three a second while the mark moves.
    EXPECT_LT(h.keys().polls() - pollsBefore, 50);
}

TEST_F(EngineScenario, NoIdleScreenBeforeTheLimit) {
    h.pause(179);
    run();
    EXPECT_TRUE(h.screenShows("TEST UNIVERSITY APPLICATION"));
}

struct IdleDelayCase {
    const char* typed;
    // In seconds, while the typed value is in minutes.
    double limit;
};

class IdleDelay : public EngineScenario, public ::testing::WithParamInterface<IdleDelayCase> {};

// Minutes are multiplied by 60, fractions included: 30.5 gives 1830. The entries 0, 31 and abc are
// not accepted and the limit is 180 afterwards. The current field does not change.
TEST_P(IdleDelay, CtrlOSetsMinutes) {
    h.press(ctrl('O'));
    h.type(GetParam().typed);
    h.press(Enter);
    run();
    EXPECT_DOUBLE_EQ(e().idleLimit, GetParam().limit);
    EXPECT_EQ(e().currentField, 1);
}

INSTANTIATE_TEST_SUITE_P(EngineKeyboard, IdleDelay,
                         ::testing::Values(IdleDelayCase{"2", 120}, IdleDelayCase{"0", 180}, IdleDelayCase{"31", 180},
                                           IdleDelayCase{"30.5", 1830}, IdleDelayCase{"1", 60},
                                           IdleDelayCase{"abc", 180}));

struct PageNumberCase {
    const char* name;
    std::vector<console::Key> keys;
    int page;
    int beeps;
};

// A page number outside 1 to 5 beeps and leaves the question open, so the keys after it are a
// second reply: 9 is refused, then 5 is taken. The fraction in 3.7 is dropped, not rounded.
const PageNumberCase kPageNumbers[] = {
    {"Three", {console::characterKey('3'), Enter}, 3, 0},
    {"FractionIsCut", {console::characterKey('3'), console::characterKey('.'), console::characterKey('7'), Enter}, 3, 0},
    {"ZeroBeepsAndAsksAgain", {console::characterKey('0'), Enter, console::characterKey('2'), Enter}, 2, 1},
    {"AbovePageCountBeeps", {console::characterKey('9'), Enter, console::characterKey('5'), Enter}, 5, 1},
    {"BackspaceCorrects", {console::characterKey('4'), Backspace, console::characterKey('2'), Enter}, 2, 0},
    {"BackspaceOnNothingIsIgnored", {Backspace, console::characterKey('2'), Enter}, 2, 0},
    {"EscStays", {console::characterKey('3'), Esc}, 1, 0},
};

class PageNumber : public EngineScenario, public ::testing::WithParamInterface<PageNumberCase> {};

TEST_P(PageNumber, CtrlJGoesToThePage) {
    // Moves off the first field, so that staying put after Esc can be told from entering page 1
    // anew, which would land on field 1.
    h.press(Tab);
    h.press(ctrl('J'));
    for (const console::Key& key : GetParam().keys) h.press(key);
    run();
    EXPECT_EQ(e().currentPage, GetParam().page);
    EXPECT_EQ(h.beeps(), GetParam().beeps);
    // Only the Esc row ends on page 1, and there the field from before Ctrl+J must still be
    // current.
    EXPECT_EQ(e().currentField, GetParam().page == 1 ? field::firstName : pageFirstField(e(), GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(EngineKeyboard, PageNumber, ::testing::ValuesIn(kPageNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScenario, CtrlEErasesTheWholeApplicationOnYes) {
    h.type("PEREZ");
    h.press(Enter);
    goToPage(2);
    h.type("MAIN");
    h.press(Enter);
    h.press(ctrl('E'));
    // The first request is declined, and PEREZ must survive it before the second request is
    // confirmed.
    h.type("n");
    run();
    EXPECT_EQ(e().answers[field::lastName], "PEREZ");
    h.press(ctrl('E'));
    h.type("y");
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(e().answers[field::lastName], "");
    EXPECT_EQ(e().answers[field::street], "");
    EXPECT_EQ(shown(field::street), "     ") << "the page is painted again";
    // Enter after MAIN had moved on to this field, and erasing does not move the engine back to
    // the start of the page.
    EXPECT_EQ(e().currentField, field::country);
}

// The answer on page 1 is the control: it must remain while the one on page 2 goes.
TEST_F(EngineScenario, CtrlYErasesOnlyTheCurrentPage) {
    h.type("PEREZ");
    h.press(Enter);
    goToPage(2);
    h.type("MAIN");
    h.press(Enter);
    h.press(ctrl('Y'));
    h.type("Y");
    run();
    EXPECT_EQ(e().answers[field::lastName], "PEREZ");
    EXPECT_EQ(e().answers[field::street], "");
    EXPECT_EQ(e().currentPage, 2);
}

TEST_F(EngineScenario, CtrlUSwitchesThePaletteBackAndForth) {
    h.press(ctrl('U'));
    run();
    EXPECT_EQ(e().colourMode, 0);
    // The field is read after the switch without any move in between, so the switch itself must
    // repaint the page.
    EXPECT_EQ(colourOfField(field::firstName), (console::Colour{0, 7})) << "the page is painted in the monochrome set";
    h.press(ctrl('U'));
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(e().colourMode, 1);
    EXPECT_EQ(colourOfField(field::firstName), (console::Colour{1, 3}));
}

// With MONO the first Ctrl+U leads to mode 1, whereas on the default display it leads to mode 0.
TEST(EnginePalette, CtrlUOnAMonochromeDisplayFirstSelectsColour) {
    EngineHarness h(basicFixture(), HarnessSetup{.commandWords = {"MONO"}});
    h.press(keys::ctrl('U'));
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.engine().colourMode, 1);
}

struct HookCase {
    const char* name;
    console::Key key;
    Step step;
};

// Keys that share a step, such as F4 and Ctrl+P, have a row each, so that losing one of them is
// noticed.
const HookCase kHooks[] = {
    {"F1", F1, Step::FieldHelp},
    {"CtrlL", ctrl('L'), Step::InstructionsHelp},
    {"F3", F3, Step::PageDirectory},
    {"F4", F4, Step::PrintMenu},
    {"CtrlP", ctrl('P'), Step::PrintMenu},
    {"F5", F5, Step::PageExamples},
    {"F6", F6, Step::WholeCheck},
    {"CtrlR", ctrl('R'), Step::PageCheck},
    {"F8", F8, Step::TransferAnswers},
    {"F9", F9, Step::RestoreQuestion},
    {"F10", F10, Step::SaveQuestion},
    {"CtrlS", ctrl('S'), Step::SaveQuestion},
    {"CtrlW", ctrl('W'), Step::RestoreFromNamedFile},
    {"F2OnAPlainField", F2, Step::ShowFieldAgain},
};

class Hooks : public EngineScenario, public ::testing::WithParamInterface<HookCase> {};

TEST_P(Hooks, KeyStartsItsCommand) {
    // Start-up must come first, since dispatchKey acts on the field and page that are current.
    run();
    // dispatchKey only returns the step to go on at, so the command itself does not run and needs
    // no further keys.
    EXPECT_EQ(dispatchKey(e(), GetParam().key), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(EngineKeyboard, Hooks, ::testing::ValuesIn(kHooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScenario, F1NamesTheFieldsHelpTopic) {
    run();
    // The returned step is ignored here; the topic is set during the call, before any help is
    // shown.
    dispatchKey(e(), F1);
    EXPECT_EQ(e().viewers.helpTopic, 10);
}

}  // namespace
}  // namespace tov::testing
