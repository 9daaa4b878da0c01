// Stand-ins until the answer files, the transfer and the full error recovery land.
#include "console/dos_error.hpp"
#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "storage/answer_files.hpp"
#include "storage/error_recovery.hpp"
#include "storage/transfer.hpp"

namespace tov {

namespace {
Step beepAndActivate(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}
}  // namespace

Step saveQuestion(Engine& e) { return beepAndActivate(e); }
Step awaitSaveAnswer(Engine& e) { return beepAndActivate(e); }
Step writeStep(Engine& e) { return beepAndActivate(e); }
Step restoreQuestion(Engine& e) { return beepAndActivate(e); }
Step awaitRestoreAnswer(Engine& e) { return beepAndActivate(e); }
Step loadSavedApplication(Engine& e) { return beepAndActivate(e); }
Step restoreFromNamedFile(Engine& e) { return beepAndActivate(e); }
Step transferAnswers(Engine& e) { return beepAndActivate(e); }

// Loads nothing: with entryMode emptied, control goes straight to entering the page.
Step startupRestore(Engine& e) {
    e.entryMode.clear();   // no saved application yet
    return Step::EnterPage;
}

void saveOnHangUp(Engine&) {}

// Shows a message without naming a number, so the caller must set messageNo first. The key that
// ends the wait is dropped and keyPressed emptied, so neither is left over as a command.
void acknowledgeError(Engine& e) {
    e.console.beep();
    showMessage(e);
    e.console.waitKey();
    e.keyPressed.clear();
}

// The error is acknowledged before page and field go back to 1, so the message appears while the
// old position still stands.
Step restartAtFirstPage(Engine& e) {
    acknowledgeError(e);
    e.entryMode.clear();
    e.currentField = 1;
    e.currentPage = 1;
    e.keyPressed.clear();
    return Step::EnterPage;
}

// File not found selects message 155 and any other number 200; it is set first because the restart
// shows it.
Step recoverFromError(Engine& e, int errorNumber) {
    e.messageNo = errorNumber == console::dos::FileNotFound ? 155 : 200;
    return restartAtFirstPage(e);
}

}  // namespace tov
