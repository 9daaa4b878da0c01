/*
 * Feeds error numbers to recoverFromError and checks the step it returns, the message, the keys
 * and beeps it uses and the state it leaves in the engine. The parameterised cases need one call
 * each, as error and context settle the result. Disk-not-ready and printer errors also depend on
 * the failures before them, so those tests call it repeatedly on one engine. The returned steps
 * are compared but not carried out.
 */
#include "storage/error_recovery.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "storage_fixture.hpp"

namespace tov {
namespace {

namespace dos = console::dos;
using testing_storage::StorageFixture;

struct RecoveryCase {
    int error;
    ErrorContext context;
    Step continuation;
    const char* message;   // on the message line afterwards, "" for none
    // Also stands for one beep and, when the continuation is EnterPage, for the return to page 1,
    // field 1.
    bool waitsForKey;
};

// GoogleTest finds this overload by argument-dependent lookup and shows its text for a failing
// case, where it would otherwise print raw bytes.
void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << "error " << c.error << " in context " << static_cast<int>(c.context);
}

class RecoveryTest : public testing::TestWithParam<RecoveryCase>, public StorageFixture {};
class DriveSwitching : public StorageFixture, public testing::Test {};
class Recovery : public StorageFixture, public testing::Test {};

TEST_P(RecoveryTest, ContinuesAtTheFixedPointOfTheError) {
    const RecoveryCase c = GetParam();
    e.errorContext = c.context;
    // Page and field differ from 1, so that a restart at the first page can be told from a
    // position left alone.
    e.currentPage = 4;
    e.currentField = 37;
    e.entryMode = EntryMode::StartUp;
    // With one key queued, none left means the message waited for it, and one left means that
    // recovery went straight on.
    backend.type("k");

    EXPECT_EQ(recoverFromError(e, c.error), c.continuation);
    EXPECT_EQ(messageLine(), c.message);
    EXPECT_EQ(backend.keysLeft(), c.waitsForKey ? 0u : 1u);
    EXPECT_EQ(backend.beeps(), c.waitsForKey ? 1 : 0);
    if (c.continuation == Step::EnterPage) {
        // The saved application is still to be loaded unless loading it is what failed.
        EXPECT_EQ(e.entryMode, c.context == ErrorContext::Restore ? EntryMode::Normal : EntryMode::StartUp);
    }
    // EnterPage alone does not imply a restart. A file not found during Restore returns it without
    // message or key, and the applicant stays on page 4, field 37.
    const bool restarts = c.continuation == Step::EnterPage && c.waitsForKey;
    EXPECT_EQ(e.currentPage, restarts ? 1 : 4);
    EXPECT_EQ(e.currentField, restarts ? 1 : 37);
}

// An error appears with several contexts where the context changes the result: DiskFull leads back
// to the save question from Save, but to EnterPage from Restore.
INSTANTIATE_TEST_SUITE_P(
    ErrorNumbers, RecoveryTest,
    testing::Values(
        RecoveryCase{dos::DiskFull, ErrorContext::Save, Step::SaveQuestion, "MSG 151", true},
        RecoveryCase{dos::PermissionDenied, ErrorContext::Save, Step::SaveQuestion, "MSG 153", true},
        RecoveryCase{dos::PermissionDenied, ErrorContext::Transfer, Step::SaveQuestion, "MSG 153", true},
        // A load is never followed by the save question: it would write over the file it could not read.
        RecoveryCase{dos::PermissionDenied, ErrorContext::Restore, Step::EnterPage, "MSG 153", true},
        RecoveryCase{dos::DiskFull, ErrorContext::Restore, Step::EnterPage, "MSG 151", true},
        RecoveryCase{dos::DiskMediaError, ErrorContext::Restore, Step::EnterPage, "MSG 152", true},
        RecoveryCase{dos::DeviceIOError, ErrorContext::Save, Step::EnterPage, "MSG 152", true},
        RecoveryCase{dos::BadFileNameOrNumber, ErrorContext::None, Step::EnterPage, "MSG 154", true},
        RecoveryCase{dos::BadFileName, ErrorContext::Transfer, Step::EnterPage, "MSG 154", true},
        RecoveryCase{dos::TooManyFiles, ErrorContext::Restore, Step::EnterPage, "MSG 154", true},
        RecoveryCase{dos::FileNotFound, ErrorContext::Restore, Step::EnterPage, "", false},
        RecoveryCase{dos::FileNotFound, ErrorContext::Save, Step::EnterPage, "MSG 155", true},
        RecoveryCase{dos::FileNotFound, ErrorContext::Transfer, Step::EnterPage, "MSG 155", true},
        RecoveryCase{dos::FileNotFound, ErrorContext::Print, Step::EnterPage, "MSG 155", true},
        RecoveryCase{dos::FileNotFound, ErrorContext::None, Step::EnterPage, "MSG 155", true},
        RecoveryCase{dos::InputPastEndOfFile, ErrorContext::Restore, Step::EnterPage, "MSG 200", true},
        RecoveryCase{5, ErrorContext::None, Step::EnterPage, "MSG 200", true}));

// A gate left pending would make the next save answer act as if the gate had asked, going on to
// the next page after a Y. The key that dismissed the message must not linger in keyPressed
// either.
TEST_F(Recovery, RestartAtFirstPageEndsTheSaveGatesQuestion) {
    e.storage.pendingAction = PendingAction::SaveGate;
    e.messageNo = 200;
    backend.type("k");
    EXPECT_EQ(restartAtFirstPage(e), Step::EnterPage);
    EXPECT_EQ(e.storage.pendingAction, PendingAction::None);
    EXPECT_EQ(e.keyPressed, "");
}

// One row per "disk not ready" in a row, with the diskette in neither drive.
struct DriveSwitch {
    Step continuation;
    const char* drive;
    const char* message;
    int keysRead;
    int beeps;
};

// Calls recoverFromError once per row on the same engine, so each row starts from the drive and
// retry count that the row before it left. More keys are queued than the rows use, so a call that
// waits finds one, and keys and beeps are counted per row as differences.
void expectDriveSwitches(StorageFixture& f, ErrorContext context, std::initializer_list<DriveSwitch> rows) {
    f.e.errorContext = context;
    f.backend.type("kkkkkkkk");
    int round = 0;
    for (const DriveSwitch& row : rows) {
        SCOPED_TRACE("disk not ready number " + std::to_string(++round));
        const auto keysBefore = f.backend.keysLeft();
        const int beepsBefore = f.backend.beeps();
        // Number and message line are blanked before the call, so an empty message in a row means
        // that this call wrote none.
        f.e.messageNo = 0;
        f.console.screen().writeAt(2, 1, std::string(80, ' '));
        EXPECT_EQ(recoverFromError(f.e, dos::DiskNotReady), row.continuation);
        EXPECT_EQ(f.e.storage.dataDrive, row.drive);
        EXPECT_EQ(f.messageLine(), row.message);
        EXPECT_EQ(static_cast<int>(keysBefore - f.backend.keysLeft()), row.keysRead);
        EXPECT_EQ(f.backend.beeps() - beepsBefore, row.beeps);
    }
}

// The drive goes from A to B, A, B and back to A. Failures one and three switch and write again
// silently, the second asks for the diskette, and the fourth gives up with 158, which also sets
// the retry count back to 0.
TEST_F(DriveSwitching, SaveSwitchesDrivesThenAsksAgainThenGivesUp) {
    expectDriveSwitches(*this, ErrorContext::Save,
                        {{Step::WriteStep, "B:", "", 0, 0},
                         {Step::AwaitSaveAnswer, "A:", "MSG 143", 0, 1},
                         {Step::WriteStep, "B:", "", 0, 0},
                         {Step::EnterPage, "A:", "MSG 158", 1, 1}});
    EXPECT_EQ(e.storage.diskRetryCount, 0);
    EXPECT_EQ(e.currentPage, 1);
}

// The same four rounds as for a save, except that the request for the diskette beeps twice and
// leads to the restore answer.
TEST_F(DriveSwitching, RestoreRetriesTheSavedApplicationOnTheOtherDrive) {
    expectDriveSwitches(*this, ErrorContext::Restore,
                        {{Step::LoadSavedApplication, "B:", "", 0, 0},
                         {Step::AwaitRestoreAnswer, "A:", "MSG 143", 0, 2},
                         {Step::LoadSavedApplication, "B:", "", 0, 0},
                         {Step::EnterPage, "A:", "MSG 158", 1, 1}});
}

// The step is the same for the first three failures; only the drive, the message and the beeps
// tell a silent switch from a request.
TEST_F(DriveSwitching, TransferStartsAgainFromItsFirstPrompt) {
    expectDriveSwitches(*this, ErrorContext::Transfer,
                        {{Step::TransferAnswers, "B:", "", 0, 0},
                         {Step::TransferAnswers, "A:", "MSG 143", 0, 2},
                         {Step::TransferAnswers, "B:", "", 0, 0},
                         {Step::EnterPage, "A:", "MSG 158", 1, 1}});
}

// With no save, load or transfer to repeat, the first failure already ends at page 1, yet the
// drive is switched all the same.
TEST_F(DriveSwitching, DiskNotReadyElsewhereSwitchesTheDriveAndEndsWith158) {
    expectDriveSwitches(*this, ErrorContext::None, {{Step::EnterPage, "B:", "MSG 158", 1, 1}});
    EXPECT_EQ(e.currentPage, 1);
}

TEST_F(Recovery, PrinterErrorsRestartTheJobThreeTimesThenGiveUp) {
    e.errorContext = ErrorContext::Print;
    // Five keys are exactly enough: one for each of three retries and two for giving up.
    backend.type("kkkkk");
    for (int retry = 1; retry <= 3; ++retry) {
        // A different error in the second round shows that the printer errors share one retry
        // count.
        EXPECT_EQ(recoverFromError(e, retry == 2 ? dos::OutOfPaper : dos::DeviceTimeout), Step::PrintJob);
        EXPECT_EQ(messageLine(), "MSG 156");
    }
    EXPECT_EQ(backend.keysLeft(), 2u);
    EXPECT_EQ(recoverFromError(e, dos::DeviceFault), Step::EnterPage);
    EXPECT_EQ(messageLine(), "MSG 200");
    EXPECT_EQ(backend.keysLeft(), 0u) << "156 and then 200 each wait for a key";
}

}  // namespace
}  // namespace tov
