// The question about unsaved changes at Exit, at the window's close and at New, and the
// question of Open.
#include <gtest/gtest.h>

#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

const char* const kSaveQuestion = "Save changes to essay.zru?";

struct ExitCase {
    const char* what;
    std::vector<char> answers;   // to the questions, in order
    // How often the question is on the screen when an answer is about to be typed, not how many
    // keys are typed.
    int questions;
    // Compared with the result of run(), which is false when the script ends with the window still
    // open.
    bool closes;
    bool saves;
};

class ExitWithChanges : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitWithChanges, AsksAndActsOnTheAnswers) {
    const ExitCase& c = GetParam();
    EssayDesk desk;
    int asked = 0;
    desk.pastInstructions();
    desk.script.type("text").key(key(scan::F7));
    // Each look comes just before its answer key. With {'n', '\r'} the first look finds the
    // question and the second does not, so asked ends at 1. The lambda holds asked by reference
    // and is played during run(), so the count is complete only after that.
    for (char answer : c.answers)
        desk.script.then([&] { asked += desk.shows(kSaveQuestion) ? 1 : 0; }).key(characterKey(answer));
    EXPECT_EQ(desk.run(), c.closes);
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(desk.hasFile('A', "essay.zru"), c.saves);
    // The text stays in the box in every case, even after the window has closed.
    EXPECT_EQ(desk.form().txtEdit.text(), "text");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitWithChanges,
    testing::Values(ExitCase{"Yes saves and closes without a second question", {'y'}, 1, true, true},
                    ExitCase{"No closes without saving and without a second question", {'n'}, 1, true, false},
                    ExitCase{"No, then a reflexive Enter saves nothing", {'n', '\r'}, 1, true, false},
                    ExitCase{"Cancel keeps the window", {'\x1b'}, 1, false, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WindowClose, TheCloseBoxAndAltF4AskTheSameQuestionOnce) {
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "the close box" : "Alt+F4");
        EssayDesk desk;
        int asked = 0;
        desk.pastInstructions();
        desk.script.type("x");
        // Alt with a function key gives consecutive codes, so AltF1 + 3 in the other branch is
        // Alt+F4.
        if (closeBox) desk.script.click(2, 2);
        else desk.script.key(console::extendedKey(scan::AltF1 + 3));
        // Looks once before the 'n' and once after it. A total of 1 means the question came and
        // did not come again, and the Enter at the end plays a reflexive key press that must not
        // save.
        desk.script.then([&] { asked += desk.shows(kSaveQuestion) ? 1 : 0; })
            .key(characterKey('n'))
            .then([&] { asked += desk.shows(kSaveQuestion) ? 1 : 0; })
            .key(characterKey('\r'));
        EXPECT_TRUE(desk.run());
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(desk.hasFile('A', "essay.zru"));
    }
}

struct NewCase {
    char answer;
    // Expected in the edit box afterwards. "draft" also stands for an essay that is still changed,
    // and an empty text for one that is not.
    std::string text;
    bool saves;
};

class NewWithChanges : public testing::TestWithParam<NewCase> {};

TEST_P(NewWithChanges, KeepsEmptiesOrSavesFirst) {
    EssayDesk desk;
    desk.pastInstructions();
    // The 'n' after Alt+F picks New in the menu. The answer follows as a separate key, so for No
    // the letter comes twice.
    desk.script.type("draft").key(alt('F')).key(characterKey('n')).key(characterKey(GetParam().answer));
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), GetParam().text);
    EXPECT_EQ(desk.state().essayChanged, GetParam().text == "draft");
    EXPECT_EQ(desk.hasFile('A', "essay.zru"), GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(Answers, NewWithChanges,
                         testing::Values(NewCase{'\x1b', "draft", false}, NewCase{'n', "", false},
                                         NewCase{'y', "", true}));

struct OpenCase {
    char answer;
    std::string text;
};

class OpenWithChanges : public testing::TestWithParam<OpenCase> {};

// This question is put the other way round from the save question: Yes returns to the editor and
// keeps the draft, as Esc does, and No lets the file in.
TEST_P(OpenWithChanges, OnlyNoReplacesTheText) {
    EssayDesk desk;
    bool asked = false;
    desk.pastInstructions();
    desk.script.type("draft")
        .then([&] { desk.putFile('A', "essay.zru", "saved\r\n"); })
        .key(key(scan::F9))
        .then([&] { asked = desk.shows("You have made changes, Return to Edit?"); })
        .key(characterKey(GetParam().answer));
    desk.run();
    EXPECT_TRUE(asked);
    // For No the box holds "saved" without the CR LF that ends the file.
    EXPECT_EQ(desk.form().txtEdit.text(), GetParam().text);
    EXPECT_EQ(desk.file('A'), "saved\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenWithChanges,
                         testing::Values(OpenCase{'y', "draft"}, OpenCase{'\x1b', "draft"}, OpenCase{'n', "saved"}));

}  // namespace
}  // namespace tov::essay_test
