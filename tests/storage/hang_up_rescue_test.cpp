/*
 * Checks the rescue file APP95.SAV that saveOnHangUp writes. It is made only if one of the 396
 * answers, with the edit line merged in at the current field, differs from those last remembered.
 * Drive A is tried first, then B, and a failure on both raises nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/answer_files.hpp"
#include "storage_fixture.hpp"

namespace tov {
namespace {

using testing_storage::StorageFixture;

class HangUpRescue : public StorageFixture, public testing::Test {
protected:
    std::vector<std::string> rescued(const std::filesystem::path& drive) {
        return crlfLines(readFile(drive / "APP95.SAV"));
    }
    bool rescuedAnywhere() {
        return std::filesystem::exists(driveA() / "APP95.SAV") ||
               std::filesystem::exists(driveB() / "APP95.SAV");
    }
};

TEST_F(HangUpRescue, WritesNothingWhenNothingChanged) {
    saveOnHangUp(e);
    EXPECT_FALSE(rescuedAnywhere());

    e.answers.set(3, "SAVED");
    rememberSavedAnswers(e);
    saveOnHangUp(e);
    EXPECT_FALSE(rescuedAnywhere());

    // A slot above 396 has no line in the file, so a change there alone leaves nothing to rescue.
    e.answers.set(500, "NOT IN THE APP95 LAYOUT");
    saveOnHangUp(e);
    EXPECT_FALSE(rescuedAnywhere());
}

TEST_F(HangUpRescue, KeepsCommittedAnswersAndTheTextBeingTyped) {
    e.answers.set(3, "COMMITTED");
    e.currentField = 5;
    e.editLine = "BEING TYPED";
    saveOnHangUp(e);
    const auto lines = rescued(driveA());
    ASSERT_EQ(lines.size(), 396u);
    EXPECT_EQ(lines[2], "COMMITTED");
    EXPECT_EQ(lines[4], "BEING TYPED");
    EXPECT_EQ(e.answers[5], "") << "the engine's answers are not touched";
}

TEST_F(HangUpRescue, BlanksTypedCommitAsEmpty) {
    e.answers.set(5, "OLD");
    rememberSavedAnswers(e);
    e.currentField = 5;
    // Blanks are stored as an empty answer, and since OLD was remembered, emptying the field is
    // itself a change that needs the file.
    e.editLine = "   ";
    saveOnHangUp(e);
    EXPECT_EQ(rescued(driveA())[4], "");
}

TEST_F(HangUpRescue, TheQuitMarkerIsNoTypedText) {
    e.errorContext = ErrorContext::Save;
    // In the Save context END is a request to quit; taken as an answer, it would count as a change
    // and produce a file.
    e.editLine = "END";
    saveOnHangUp(e);
    EXPECT_FALSE(rescuedAnywhere());
}

TEST_F(HangUpRescue, TriesTheOtherDriveAndNeverRaises) {
    e.answers.set(1, "TYPED");
    console.files().faults('A').notReady = true;
    saveOnHangUp(e);
    EXPECT_EQ(rescued(driveB())[0], "TYPED");

    std::filesystem::remove(driveB() / "APP95.SAV");
    console.files().faults('B').writeProtected = true;
    EXPECT_NO_THROW(saveOnHangUp(e));
    EXPECT_FALSE(rescuedAnywhere());
}

}  // namespace
}  // namespace tov
