// The save question (F10, Ctrl+S, the save gate, the quit question's "Y") and its write step.
#include <optional>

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
const std::string kQuitMarker = "END";

// The save gate's question declined: the gate is passed over to the next field.
Step passOverSaveGate(Engine& e) {
    e.storage.pendingAction = PendingAction::None;
    commitField(e);
    e.currentField += 1;
    e.storage.diskRetryCount = 0;
    // The position check, not the bare activation: a gate that ends its page has no next
    // field there, and the check wraps to the page's first field instead of a field that
    // is not on the screen.
    return Step::CheckPosition;
}

// UNIV95.<ext>, written whole but not yet in place of the old one.
console::FileWriter writeCommonOrderCopy(Engine& e) {
    console::FileSystem& files = e.console.files();
    console::FileWriter commonOrder = files.createForOutput(commonOrderCopyName(e, e.fileExt));
    console::SequentialReader map = files.openForInput(commonOrderMapName(e));
    const std::vector<std::string> lines = commonOrderLines(map, e.answers);
    map.close();
    writeCommonOrderLines(commonOrder, lines);
    commonOrder.finish();
    return commonOrder;
}

void keepAnswers(Engine& e, console::FileWriter& application) {
    application.commit();
    rememberSavedAnswers(e);
}

}  // namespace

Step saveQuestion(Engine& e) {
    e.messageNo = kSaveQuestion;
    clearTypingAndShowMessage(e);
    return Step::AwaitSaveAnswer;
}

Step awaitSaveAnswer(Engine& e) {
    e.storage.saveAnswer = readQuestionKey(e);
    if (declines(e.storage.saveAnswer) && e.storage.pendingAction == PendingAction::SaveGate)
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
    if (e.storage.pendingAction == PendingAction::SaveGate) {
        e.storage.pendingAction = PendingAction::None;
        return Step::NextPage;
    }
    e.storage.diskRetryCount = 0;
    return Step::WaitForKeys;
}

// Both files are written whole beside the old ones before either replaces its old file; the
// application comes first. When the common-order copy cannot be made (no map, a full
// diskette), the application still replaces the old one and the copy's error goes on to the
// recovery.
void saveApplication(Engine& e) {
    console::FileWriter application = e.console.files().createForOutput(savedApplicationName(e));
    writeSavedLayout(application, e.answers);
    application.finish();
    std::optional<console::FileWriter> commonOrder;
    try {
        commonOrder.emplace(writeCommonOrderCopy(e));
    } catch (const console::DosError&) {
        keepAnswers(e, application);
        throw;
    }
    keepAnswers(e, application);
    commonOrder->commit();
}

}  // namespace tov
