// The save question (F10, Ctrl+S, the save gate, the quit question's "Y") and its write step.
#include "console/dos_error.hpp"
#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/keyboard.hpp"
#include "storage/answer_files.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

constexpr int kSaveQuestion = 159;
constexpr int kWorkingOnFiles = 137;
const std::string kSaveGate = "SAVE";
const std::string kQuitMarker = "END";

// The save gate's question declined: the gate is passed over to the next field.
Step passOverSaveGate(Engine& e) {
    e.storage.pendingAction.clear();
    commitField(e);
    e.currentField += 1;
    e.storage.diskRetryCount = 0;
    // The position check, not the bare activation: a gate that ends its page has no next
    // field there, and the check wraps to the page's first field instead of a field that
    // is not on the screen.
    return Step::CheckPosition;
}

}  // namespace

Step saveQuestion(Engine& e) {
    e.messageNo = kSaveQuestion;
    clearTypingAndShowMessage(e);
    return Step::AwaitSaveAnswer;
}

Step awaitSaveAnswer(Engine& e) {
    e.storage.saveAnswer = readAnswerKey(e);
    if (declines(e.storage.saveAnswer) && e.storage.pendingAction == kSaveGate)
        return passOverSaveGate(e);
    return Step::WriteStep;
}

Step writeStep(Engine& e) {
    if (declines(e.storage.saveAnswer)) {
        e.storage.diskRetryCount = 0;
        return Step::ActivateField;
    }
    e.untouched = false;
    showMessage(e, kWorkingOnFiles);
    saveApplication(e);
    if (e.editLine == kQuitMarker) return Step::EndProgram;
    clearMessageLine(e);
    showFieldPrompt(e);
    if (e.storage.pendingAction == kSaveGate) {
        e.storage.pendingAction.clear();
        return Step::NextPage;
    }
    e.storage.diskRetryCount = 0;
    return Step::WaitForKeys;
}

void saveApplication(Engine& e) {
    console::FileSystem& files = e.console.files();
    console::FileWriter application = files.createForOutput(savedApplicationName(e));
    writeSavedLayout(application, e.answers);

    console::FileWriter commonOrder = files.createForOutput(commonOrderCopyName(e, e.fileExt));
    console::SequentialReader map = files.openForInput(commonOrderMapName(e));
    writeCommonOrder(commonOrder, map, e.answers);
    map.close();

    // Only now that both are written whole does either replace the file on the disk.
    application.commit();
    commonOrder.commit();
    rememberSavedAnswers(e);
}

}  // namespace tov
