// The keys that work on the stored answer of the current field: load it for editing, clear
// it, and the clipboard.
#include <algorithm>

#include "engine/display.hpp"
#include "engine/editing.hpp"

namespace tov {

Step loadAnswerForEditing(Engine& e) {
    e.editLine = e.answers[e.currentField];
    e.cursorPos = static_cast<int>(e.editLine.size()) + 1;
    return Step::ShowFieldAgain;
}

// The page keeps showing the old answer until the field is drawn again.
Step clearField(Engine& e) {
    e.editLen = static_cast<int>(e.editLine.size());
    e.editLine.clear();
    e.answers.clear(e.currentField);
    clearEditLine(e);
    e.cursorPos = 1;
    return Step::KeyboardLoop;
}

Step copyAnswer(Engine& e) {
    e.clipboard = e.answers[e.currentField];
    return Step::ActivateField;
}

Step cutAnswer(Engine& e) {
    e.clipboard = e.answers[e.currentField];
    e.answers.clear(e.currentField);
    return Step::ActivateField;
}

Step pasteAnswer(Engine& e) {
    e.answers.set(e.currentField, e.clipboard.substr(0, static_cast<std::size_t>(std::max(0, e.fieldLen))));
    return Step::ShowFieldAgain;
}

}  // namespace tov
