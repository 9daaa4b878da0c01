#include "storage/error_recovery.hpp"

#include "console/dos_error.hpp"
#include "engine/display.hpp"

namespace tov {

namespace {

namespace dos = console::dos;

enum Message : int {
    kDiskFull = 151,
    kDiskFault = 152,
    kWriteProtected = 153,
    kBadName = 154,
    kFileNotFound = 155,
    kPrinterError = 156,
    kOtherError = 200,
};

constexpr int kPrinterRetries = 3;

Step restartWith(Engine& e, int messageNumber) {
    e.messageNo = messageNumber;
    return restartAtFirstPage(e);
}

// A load that met the error never leads to the save question: the file it could not read
// may hold the applicant's answers, and only the applicant's own save may replace it.
Step askToSaveAgain(Engine& e, int messageNumber) {
    if (e.errorContext == ErrorContext::Restore) return restartWith(e, messageNumber);
    e.messageNo = messageNumber;
    acknowledgeError(e);
    return Step::SaveQuestion;
}

// A missing saved application is normal: the page is shown as it is.
Step recoverFromFileNotFound(Engine& e) {
    if (e.errorContext != ErrorContext::Restore) return restartWith(e, kFileNotFound);
    e.entryMode = EntryMode::Normal;
    return Step::EnterPage;
}

Step recoverFromPrinterError(Engine& e) {
    e.messageNo = kPrinterError;
    acknowledgeError(e);
    e.storage.printRetryCount += 1;
    if (e.storage.printRetryCount <= kPrinterRetries) return Step::PrintJob;
    return restartWith(e, kOtherError);
}

}  // namespace

Step recoverFromError(Engine& e, int errorNumber) {
    switch (errorNumber) {
    case dos::DiskFull: return askToSaveAgain(e, kDiskFull);
    case dos::PermissionDenied: return askToSaveAgain(e, kWriteProtected);
    case dos::DiskNotReady: return recoverFromDiskNotReady(e);
    case dos::DiskMediaError:
    case dos::DeviceIOError: return restartWith(e, kDiskFault);
    case dos::BadFileNameOrNumber:
    case dos::TooManyFiles:
    case dos::BadFileName: return restartWith(e, kBadName);
    case dos::FileNotFound: return recoverFromFileNotFound(e);
    case dos::OutOfPaper:
    case dos::DeviceTimeout:
    case dos::DeviceFault: return recoverFromPrinterError(e);
    default: return restartWith(e, kOtherError);
    }
}

void acknowledgeError(Engine& e) {
    e.console.beep();
    showMessage(e);
    placeCursorAfterMessage(e);
    e.console.waitKey();
    e.keyPressed.clear();
    // The file the failed operation had open was closed as the error left it.
}

Step restartAtFirstPage(Engine& e) {
    acknowledgeError(e);
    // Before the saved application is loaded (an error in the intro pages, say), "INIT" stays,
    // so that the first activation still loads it and a later save cannot overwrite it with
    // empty answers. Only a failed load itself gives the load up.
    const bool loadStillDue = e.entryMode == EntryMode::StartUp && e.errorContext != ErrorContext::Restore;
    if (!loadStillDue) e.entryMode = EntryMode::Normal;
    // A save gate's question is over once the engine starts again at page 1.
    e.storage.pendingAction = PendingAction::None;
    e.currentField = 1;
    e.currentPage = 1;
    e.keyPressed.clear();
    return Step::EnterPage;
}

}  // namespace tov
