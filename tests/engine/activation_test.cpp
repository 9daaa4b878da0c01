// Field activation: the computed sums, the action fields and the hand-overs to other modules.
#include "engine/activation.hpp"
#include "engine/keyboard.hpp"
#include "engine/navigation.hpp"
#include "program/keyboard_loop.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

struct SumCase {
    const char* name;
    const char *n1, *n2, *n3;
    std::string shown;
};

const SumCase kSums[] = {
    {"Positive", "2", "3", "4", "     9"},
    {"NegativeLosesItsSign", "", "-2", "-3", "     5"},
    {"Fractions", "1.5", "2.25", "", "  3.75"},
    {"TextCountsAsZero", "abc", "7", "", "     7"},
    {"ZeroIsEmpty", "", "", "", "      "},
};

class Sums : public EngineScenario, public ::testing::WithParamInterface<SumCase> {};

TEST_P(Sums, TotalFieldShowsTheSumRightAligned) {
    const SumCase& c = GetParam();
    h.press(Tab, field::n1 - 1);
    for (const char* number : {c.n1, c.n2, c.n3}) {
        h.type(number);
        h.press(Enter);
    }
    run();
    ASSERT_EQ(e().currentField, field::total);
    EXPECT_EQ(shown(field::total), c.shown);
    EXPECT_EQ(e().answers[field::total], c.shown == "      " ? "" : c.shown);
}

INSTANTIATE_TEST_SUITE_P(EngineActivation, Sums, ::testing::ValuesIn(kSums),
                         [](const auto& info) { return std::string(info.param.name); });

// The total once showed 9; the numbers are cleared and it is reached again.
TEST_F(EngineScenario, SumThatFallsToZeroLeavesTheFieldEmptyOnTheScreen) {
    h.press(Tab, field::n1 - 1);
    h.type("9");
    h.press(Enter, 3);   // N1 = 9, on to TOTAL
    h.press(Up);         // back to N1 (the nearest field above)
    run();
    ASSERT_EQ(e().answers[field::total], "     9");
    e().currentField = field::n1;
    h.press(Esc);        // N1 emptied
    h.press(Enter, 3);
    ASSERT_EQ(h.runFrom(Step::ActivateField), EngineHarness::Ending::ScriptEnded);
    ASSERT_EQ(e().currentField, field::total);
    EXPECT_EQ(e().answers[field::total], "");
    EXPECT_EQ(h.text(def(field::total).row, def(field::total).column, 8), "[      ]");
    EXPECT_EQ(colourOfField(field::total), h.paletteColour(activeFieldColour));
}

class ActionField : public EngineScenario {
protected:
    // Page 5 loaded with its page entry, the field current, nothing shown of it yet.
    void SetUp() override { run(); }
    Step activate(int f) {
        e().currentPage = 5;
        e().currentField = f;
        EXPECT_EQ(enterPage(e()), Step::CheckPosition);
        EXPECT_EQ(checkPosition(e()), Step::ActivateField);
        return activateField(e());
    }
    void giveNames() {
        e().answers.set(e().nameFieldA, "PEREZ");
        e().answers.set(e().nameFieldB, "MARIA");
    }
};

TEST_F(ActionField, CheckGateWithoutNamesShowsMessage150ThenPageOne) {
    h.type(" ");   // the key awaited after the message
    EXPECT_EQ(activate(field::checkGate), Step::EnterPage);
    EXPECT_EQ(e().lastMessageNo, 150);
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(e().currentField, 1);
}

TEST_F(ActionField, CheckGateWithNamesStartsTheWholeCheckOnce) {
    giveNames();
    EXPECT_EQ(activate(field::checkGate), Step::WholeCheck);
    // Back on the gate from the pass it started, no key in between: it waits for keys.
    EXPECT_EQ(activateField(e()), Step::KeyboardLoop);
}

TEST_F(ActionField, SaveGateWithoutNamesShowsMessage149) {
    h.type(" ");
    EXPECT_EQ(activate(field::saveGate), Step::EnterPage);
    EXPECT_EQ(e().lastMessageNo, 149);
}

TEST_F(ActionField, SaveGateWithNamesAsksToSave) {
    giveNames();
    EXPECT_EQ(activate(field::saveGate), Step::SaveQuestion);
    EXPECT_EQ(e().storage.pendingAction, PendingAction::SaveGate);
}

TEST_F(ActionField, TypeFiftyThreeWaitsForKeys) { EXPECT_EQ(activate(field::odd), Step::KeyboardLoop); }

TEST_F(ActionField, TypeFiftyTwoCopiesFieldTwentyNineWhen608IsAnswered) {
    e().answers.set(29, "COPIED");
    e().answers.set(608, "1");
    EXPECT_EQ(activate(field::copy), Step::KeyboardLoop);
    EXPECT_EQ(e().answers[610], "COPIED");
    e().answers.set(608, "");
    e().answers.set(29, "OTHER");
    EXPECT_EQ(activateField(e()), Step::KeyboardLoop);
    EXPECT_EQ(e().answers[610], "COPIED");
}

TEST_F(ActionField, TypeFiftyFiveCopiesTheBlockAndGoesToPageThirteen) {
    for (int k = 1; k <= 10; ++k) e().answers.set(4 * k + 140, "A" + std::to_string(k));
    EXPECT_EQ(activate(field::move), Step::EnterPage);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(e().answers[6 * k + 177], "A" + std::to_string(k));
    EXPECT_EQ(e().currentPage, 13) << "the page entry wraps it to page 1 in this smaller application";
}

TEST_F(ActionField, ActionFieldsDuringACheckPassActOnlyOnThePageShown) {
    giveNames();
    e().entryMode = EntryMode::Checking;
    e().currentPage = 5;
    e().currentField = field::saveGate;
    enterPage(e());
    e().currentPage = 5;
    e().pageShown = 4;   // the pass has loaded page 5's definitions but shows another page
    EXPECT_EQ(showFieldAgain(e()), Step::KeyboardLoop);
}

TEST_F(EngineScenario, FirstActivationWhileInitLoadsTheSavedApplication) {
    run();
    e().entryMode = EntryMode::StartUp;
    EXPECT_EQ(waitForKeys(e()), Step::StartupRestore);
}

TEST_F(EngineScenario, ActivationDrawsTheActiveFieldAndItsPrompt) {
    h.press(Tab, 2);
    run();
    EXPECT_EQ(e().currentField, field::tick);
    EXPECT_EQ(h.text(6, 7, 3), "[ ]");
    EXPECT_EQ(h.colourAt(6, 7), h.paletteColour(activeFieldColour));
    EXPECT_EQ(h.row(2).substr(0, 27), "TICK THIS BOX IF IT APPLIES");
    EXPECT_EQ(h.colourAt(2, 1), h.paletteColour(messageColour));
    EXPECT_EQ(h.colourAt(2, 80), h.paletteColour(messageColour));
    EXPECT_EQ(e().fieldType, 0);
    EXPECT_EQ(e().fieldLen, 1);
}

// Activated again, the field ends its edit line; what was typed is its answer, never dropped.
TEST_F(EngineScenario, ActivatingTheFieldAgainKeepsTheTypedTextAsItsAnswer) {
    h.type("ABC");
    h.press(ctrl('F'));
    run();
    EXPECT_EQ(e().editLine, "");
    EXPECT_EQ(h.text(1, 1, 3), "   ");
    EXPECT_EQ(e().answers[1], "ABC");
}

TEST_F(EngineScenario, DuringACheckPassEnterHandsTheFieldBackToThePass) {
    run();
    e().entryMode = EntryMode::Checking;
    e().keyPressed = Enter;
    e().check.checkedField = field::code;
    // The check pass is another module's; what the engine owes it is the banner and row 1.
    activateField(e());
    EXPECT_EQ(h.text(3, 69, 8), " SCREEN ");
}

// A type-60 field opens its pick list by itself when empty, unless its list is one that
// only F2 opens; F2 opens it always.
class PickListField : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(PickListField, OpensByItselfUnlessItsListIsExcepted) {
    EngineHarness h(basicFixture());
    const auto [listCode, opens] = GetParam();
    std::string record = readFile(h.programDiskette(), "ENTRY.TST").substr(32 * field::code, 32);
    record.replace(22, 5, std::string("60") + listCode);
    replaceRecord(h.programDiskette(), "ENTRY.TST", 32, field::code + 1, record);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    Engine& e = h.engine();
    e.currentField = field::code;
    EXPECT_EQ(activateField(e), opens ? Step::OpenFieldPickList : Step::KeyboardLoop);
    EXPECT_EQ(dispatchKey(e, keys::F2), Step::OpenFieldPickList);
    e.answers.set(field::code, "AB");
    EXPECT_EQ(activateField(e), Step::KeyboardLoop);
}

INSTANTIATE_TEST_SUITE_P(EngineActivation, PickListField,
                         ::testing::Values(std::pair{"150", true}, std::pair{"100", false}, std::pair{"030", false},
                                           std::pair{"050", false}, std::pair{"980", false},
                                           std::pair{"090", false}, std::pair{"011", true}));

}  // namespace
}  // namespace tov::testing
