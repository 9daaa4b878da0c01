// The action fields, types 51 to 55: they act when they become current.
#include "engine/action_fields.hpp"

#include "engine/activation.hpp"
#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "engine/editing.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kCheckGate = 51, kCopyField = 52, kSaveGate = 54, kCopyBlock = 55;
constexpr int kNamesForCheckMessage = 150;
constexpr int kNamesForSaveMessage = 149;

// The fixed field and page numbers of the delivered application that types 52 and 55 use.
constexpr int kCopyCondition = 608, kCopyTarget = 610, kCopySource = 29;
constexpr int kCopyBlockPage = 13;

bool namesGiven(const Engine& e) { return e.answers.filled(e.nameFieldB) && e.answers.filled(e.nameFieldA); }

// The name fields are not answered yet: the message, one key, then page 1, field 1.
Step backToFirstField(Engine& e, int messageNumber) {
    clearTypingAndShowMessage(e, messageNumber);
    readQuestionKey(e);
    e.currentPage = 1;
    e.currentField = 1;
    return Step::EnterPage;
}

Step checkGate(Engine& e) {
    if (!namesGiven(e)) return backToFirstField(e, kNamesForCheckMessage);
    // Come back here from the pass it started, with no key in between: the pass is done.
    if (e.checkGateField == e.currentField && e.checkGateKeys == e.keysRead) return waitForKeys(e);
    e.checkGateField = e.currentField;
    e.checkGateKeys = e.keysRead;
    return Step::WholeCheck;
}

Step copyField(Engine& e) {
    if (e.answers.filled(kCopyCondition)) e.answers.set(kCopyTarget, e.answers[kCopySource]);
    drawFieldInActiveColour(e);
    return waitForKeys(e);
}

Step saveGate(Engine& e) {
    if (!namesGiven(e)) return backToFirstField(e, kNamesForSaveMessage);
    e.storage.pendingAction = PendingAction::SaveGate;
    return Step::SaveQuestion;
}

Step copyBlock(Engine& e) {
    e.editLine.clear();
    commitField(e);
    for (int k = 1; k <= 10; ++k) e.answers.set(6 * k + 177, e.answers[4 * k + 140]);
    if ((e.currentField - 183) % 6 == 0 && e.answers.filled(e.currentField)) {
        e.currentField += 1;
        showPageAnswers(e);
        return Step::CheckPosition;
    }
    e.currentPage = kCopyBlockPage;
    e.currentField = pageFirstField(e, kCopyBlockPage);
    return Step::EnterPage;
}

}  // namespace

bool isActionType(int fieldType) { return fieldType >= 51 && fieldType <= 55; }

Step performFieldAction(Engine& e) {
    switch (e.fieldType) {
    case kCheckGate: return checkGate(e);
    case kCopyField: return copyField(e);
    case kSaveGate: return saveGate(e);
    case kCopyBlock: return copyBlock(e);
    default: return waitForKeys(e);   // type 53 has no action of its own: a plain field
    }
}

}  // namespace tov
