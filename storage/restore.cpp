// The restore question (F9), the loads of a saved application and the start-up restore.
#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "storage/answer_files.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

constexpr int kRestoreQuestion = 134;
constexpr int kWorkingOnFiles = 137;

void readAnswersFrom(Engine& e, const std::string& dosName) {
    console::SequentialReader in = e.console.files().openForInput(dosName);
    readSavedLayout(in, e.answers);
    in.close();
}

Step finishLoad(Engine& e) {
    e.entryMode = EntryMode::Normal;
    e.storage.diskRetryCount = 0;
    rememberSavedAnswers(e);
    return Step::EnterPageFromSkipTest;
}

}  // namespace

Step restoreQuestion(Engine& e) {
    e.messageNo = kRestoreQuestion;
    clearTypingAndShowMessage(e);
    return Step::AwaitRestoreAnswer;
}

Step awaitRestoreAnswer(Engine& e) {
    if (!declines(readQuestionKey(e))) return Step::LoadSavedApplication;
    e.storage.diskRetryCount = 0;
    // Declined while the start-up restore is still due (the drive-switch notice asks this
    // question): the applicant chose not to load, so the next activation must not try again.
    if (e.entryMode == EntryMode::StartUp) e.entryMode = EntryMode::Normal;
    return Step::ActivateField;
}

Step loadSavedApplication(Engine& e) {
    showMessage(e, kWorkingOnFiles);
    readAnswersFrom(e, savedApplicationName(e));
    return finishLoad(e);
}

Step startupRestore(Engine& e) {
    if (acceptsRescuedAnswers(e)) return loadAnswerFile(e, hangUpRescueName(e.storage.dataDrive));
    readAnswersFrom(e, savedApplicationName(e));
    return finishLoad(e);
}

Step loadAnswerFile(Engine& e, const std::string& dosName) {
    readAnswersFrom(e, dosName);
    return finishLoad(e);
}

}  // namespace tov
