/*
 * Runs showMessageBox against scripted keys and clicks and checks the answer, the painted box, the
 * restored screen and the breaking of its text into lines. Scripted actions queued between the
 * events look at the screen while the box is open, as the call itself returns only after an
 * answer.
 */
#include "forms/message_box.hpp"

#include <gtest/gtest.h>

#include "forms/painter.hpp"
#include "forms_fixture.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

struct AnswerCase {
    const char* what;
    MessageButtons buttons;
    std::vector<console::Key> keys;
    Answer expected;
};

class MessageBoxKeys : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxKeys, ChooseTheAnswer) {
    forms_test::HeadlessDesk desk;
    for (const auto& key : GetParam().keys) desk.script.key(key);
    EXPECT_EQ(showMessageBox(desk.pc.screen(), desk.script, "TOV", "Question?", GetParam().buttons),
              GetParam().expected);
}

// The buttons stand in the order Yes, No, Cancel with Yes chosen at first. Tab therefore reaches
// No, two Rights reach Cancel, and one Left wraps round to Cancel. A notice has one button, so Esc
// answers Ok there as well.
const auto kQuestion = MessageButtons::YesNoCancel;
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeys,
    testing::Values(AnswerCase{"Y", kQuestion, {characterKey('y')}, Answer::Yes},
                    AnswerCase{"N", kQuestion, {characterKey('N')}, Answer::No},
                    AnswerCase{"Esc", kQuestion, {characterKey('\x1b')}, Answer::Cancel},
                    AnswerCase{"Enter on the first button", kQuestion, {characterKey('\r')}, Answer::Yes},
                    AnswerCase{"Tab then Enter", kQuestion, {characterKey('\t'), characterKey('\r')}, Answer::No},
                    AnswerCase{"Right twice then Space", kQuestion,
                               {extendedKey(scan::Right), extendedKey(scan::Right), characterKey(' ')}, Answer::Cancel},
                    AnswerCase{"Left wraps to the last", kQuestion, {extendedKey(scan::Left), characterKey('\r')},
                               Answer::Cancel},
                    AnswerCase{"other keys are ignored", kQuestion, {characterKey('q'), extendedKey(scan::F1),
                                                                     characterKey('y')}, Answer::Yes},
                    AnswerCase{"notice: Enter", MessageButtons::Ok, {characterKey('\r')}, Answer::Ok},
                    AnswerCase{"notice: Esc", MessageButtons::Ok, {characterKey('\x1b')}, Answer::Ok},
                    AnswerCase{"notice: Y is no answer", MessageButtons::Ok, {characterKey('y'), characterKey('\r')},
                               Answer::Ok}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(MessageBox, ShowsTitleLinesAndButtonsAndPutsTheScreenBack) {
    forms_test::HeadlessDesk desk;
    // A screen full of x shows up a box that merely blanks its area on closing, which an empty
    // screen would hide.
    Painter(desk.pc.screen()).fill({0, 0, 25, 80}, {7, 0}, 'x');
    const ScreenSnapshot before(desk.pc.screen());
    bool seen = false;
    // The action must come before the Enter key, because after that key the box is gone.
    desk.script
        .then([&] {
            seen = desk.shows(" TOV ") && desk.shows("Disk full") && desk.shows("Please insert TOV disk in drive") &&
                   desk.shows("<  OK  >");
        })
        .key(characterKey('\r'));
    // The two CRs in a row put an empty line between the two sentences.
    showMessageBox(desk.pc.screen(), desk.script, "TOV", "Disk full\r\rPlease insert TOV disk in drive",
                   MessageButtons::Ok);
    EXPECT_TRUE(seen);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(desk.row(r), std::string(80, 'x'));
}

TEST(MessageBox, AClickOnAButtonChoosesIt) {
    forms_test::HeadlessDesk desk;
    int noRow = -1, noColumn = -1;
    // The first action finds the button on the painted screen, so the test does not depend on the
    // layout. The click at 0, 0 hits no button and must leave the box open. The last click is
    // queued from inside an action because its arguments would otherwise be read before the box is
    // painted, when both are still -1. Column + 2 is the N of "< No >".
    desk.script
        .then([&] {
            for (int r = 0; r < 25; ++r)
                if (auto at = desk.row(r).find("< No >"); at != std::string::npos) {
                    noRow = r;
                    noColumn = static_cast<int>(at);
                }
        })
        .click(0, 0)
        .then([&] { desk.script.click(noRow, noColumn + 2); });
    EXPECT_EQ(showMessageBox(desk.pc.screen(), desk.script, "TOV", "Save?", MessageButtons::YesNoCancel), Answer::No);
}

TEST(MessageBox, LinesBreakAtCrAndWrapWhenLong) {
    EXPECT_EQ(messageLines("a\r\rb", 70), (std::vector<std::string>{"a", "", "b"}));
    // The blank counts towards the width of 4 and stays at the end of its line, so "one " fills
    // the line exactly.
    EXPECT_EQ(messageLines("one two", 4), (std::vector<std::string>{"one ", "two"}));
}

}  // namespace
}  // namespace tov::forms
