// "Disk not ready": the applicant's diskette may sit in either drive. Each error switches
// the data drive between A: and B:; with the diskette in neither drive the sequence is a
// silent retry, message 143 with the question's key awaited again, a silent retry, and
// message 158 with a restart at page 1.
#include "engine/display.hpp"
#include "storage/error_recovery.hpp"

namespace tov {

namespace {

constexpr int kDriveSwitchNotice = 143;
constexpr int kDisketteNotFound = 158;
constexpr int kAskAgainAt = 2;
constexpr int kGiveUpAbove = 3;

void switchDataDrive(Engine& e) {
    // The drive is always A: or B:; anything else counts as A:, so every error is counted
    // and the retries always come to an end.
    e.storage.dataDrive = e.storage.dataDrive == "A:" ? "B:" : "A:";
    e.storage.diskRetryCount += 1;
}

void showDriveSwitchNotice(Engine& e) {
    e.console.beep();
    showMessage(e, kDriveSwitchNotice);
}

Step giveUp(Engine& e) {
    e.storage.diskRetryCount = 0;
    e.storage.dataDrive = "A:";
    e.messageNo = kDisketteNotFound;
    return restartAtFirstPage(e);
}

Step retryOnNewDrive(Engine& e) {
    switch (e.errorContext) {
    case ErrorContext::Save: return Step::WriteStep;
    case ErrorContext::Transfer: return Step::TransferAnswers;
    // Whatever load failed, the retry loads the saved application from the new drive.
    case ErrorContext::Restore: return Step::LoadSavedApplication;
    default:
        e.messageNo = kDisketteNotFound;
        return restartAtFirstPage(e);
    }
}

}  // namespace

Step recoverFromDiskNotReady(Engine& e) {
    switchDataDrive(e);
    if (e.storage.diskRetryCount == kAskAgainAt) {
        showDriveSwitchNotice(e);
        if (e.errorContext == ErrorContext::Save) return Step::AwaitSaveAnswer;
        showDriveSwitchNotice(e);
        if (e.errorContext == ErrorContext::Restore) return Step::AwaitRestoreAnswer;
    }
    if (e.storage.diskRetryCount > kGiveUpAbove) return giveUp(e);
    return retryOnNewDrive(e);
}

}  // namespace tov
