// The save and restore questions as the applicant answers them.
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/answer_files.hpp"
#include "storage_fixture.hpp"

namespace tov {
namespace {

using testing_storage::StorageFixture;

// One reply to the save question: the state before it, the key, the step that must follow and
// whether both files must then exist on drive A. END in the edit line means that the applicant is
// leaving the program.
struct SaveAnswerCase {
    PendingAction pendingAction;
    const char* editLine;
    console::Key key;
    Step continuation;
    bool writes;
};

void PrintTo(const SaveAnswerCase& c, std::ostream* out) {
    *out << (c.pendingAction == PendingAction::SaveGate ? "save gate" : "no gate") << ", edit line \"" << c.editLine << "\", key "
         << testing::PrintToString(c.key);
}

class SaveAnswerTest : public testing::TestWithParam<SaveAnswerCase>, public StorageFixture {};

TEST_P(SaveAnswerTest, TheKeyDecidesBetweenWritingAndGoingBack) {
    const SaveAnswerCase c = GetParam();
    writeIdentityMap();
    e.storage.pendingAction = c.pendingAction;
    e.editLine = c.editLine;
    // Starting at 1 lets the check below tell a reset to 0 from a count that was left alone.
    e.storage.diskRetryCount = 1;
    e.currentField = 7;
    e.answers.set(1, "ANSWER");
    backend.press(c.key);

    EXPECT_EQ(saveQuestion(e), Step::AwaitSaveAnswer);
    EXPECT_EQ(messageLine(), "MSG 159");
    Step step = awaitSaveAnswer(e);
    // The steps are return values, so the test has to carry out WriteStep itself. Declining
    // returns its final step straight from awaitSaveAnswer.
    if (step == Step::WriteStep) step = writeStep(e);

    EXPECT_EQ(step, c.continuation);
    EXPECT_EQ(std::filesystem::exists(driveA() / "APP95.ZRU"), c.writes);
    EXPECT_EQ(std::filesystem::exists(driveA() / "UNIV95.ZRU"), c.writes);
    EXPECT_EQ(e.storage.pendingAction, PendingAction::None);
    // Declining at the gate moves on by one field, from 7 to 8, and returns CheckPosition; the
    // other replies leave the field as it was.
    EXPECT_EQ(e.currentField, step == Step::CheckPosition ? 8 : 7);
    const bool gateSave = c.writes && c.pendingAction == PendingAction::SaveGate;
    const bool quits = step == Step::EndProgram;
    // An ordinary save or a refusal resets the count. A save at the gate, or one that ends the
    // program, leaves it at 1.
    EXPECT_EQ(e.storage.diskRetryCount, gateSave || quits ? 1 : 0);
    EXPECT_EQ(e.untouched, !c.writes);
}

const console::Key kEscape(1, console::ascii::Escape);

// F10 counts as a yes, so pressing it again at the question saves. In the last two rows N also
// cancels the quit: the applicant returns to the field and the program goes on.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveAnswerTest,
    testing::Values(SaveAnswerCase{PendingAction::None, "", "Y", Step::WaitForKeys, true},
                    SaveAnswerCase{PendingAction::None, "", "y", Step::WaitForKeys, true},
                    SaveAnswerCase{PendingAction::None, "", console::extendedKey(console::scan::F10), Step::WaitForKeys, true},
                    SaveAnswerCase{PendingAction::None, "", "n", Step::ActivateField, false},
                    SaveAnswerCase{PendingAction::None, "", kEscape, Step::ActivateField, false},
                    SaveAnswerCase{PendingAction::SaveGate, "", "Y", Step::NextPage, true},
                    SaveAnswerCase{PendingAction::SaveGate, "", "N", Step::CheckPosition, false},
                    SaveAnswerCase{PendingAction::SaveGate, "", kEscape, Step::CheckPosition, false},
                    SaveAnswerCase{PendingAction::None, "END", "Y", Step::EndProgram, true},
                    SaveAnswerCase{PendingAction::None, "END", "N", Step::ActivateField, false}));

class RestoreQuestion : public StorageFixture, public testing::Test {};

// Loading is the default here: x, which answers nothing, loads just as y does.
TEST_F(RestoreQuestion, OnlyNOrEscapeDeclines) {
    const std::pair<console::Key, Step> cases[] = {
        {"y", Step::LoadSavedApplication},
        {"x", Step::LoadSavedApplication},
        {"n", Step::ActivateField},
        {kEscape, Step::ActivateField},
    };
    // One engine serves all the rounds, so the question must also work again after it has been
    // answered.
    for (const auto& [key, continuation] : cases) {
        backend.press(key);
        EXPECT_EQ(restoreQuestion(e), Step::AwaitRestoreAnswer);
        EXPECT_EQ(messageLine(), "MSG 134");
        EXPECT_EQ(awaitRestoreAnswer(e), continuation) << testing::PrintToString(key);
    }
}

TEST_F(RestoreQuestion, DecliningEndsTheStartUpRestore) {
    // Mode and count start away from Normal and 0, the values that declining must leave, so the
    // checks below prove a change.
    e.entryMode = EntryMode::StartUp;
    e.storage.diskRetryCount = 2;
    backend.press("N");
    EXPECT_EQ(awaitRestoreAnswer(e), Step::ActivateField);
    EXPECT_EQ(e.entryMode, EntryMode::Normal);
    EXPECT_EQ(e.storage.diskRetryCount, 0);
}

}  // namespace
}  // namespace tov
