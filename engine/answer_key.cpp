// The keys read outside the keyboard loop: the answers to yes/no questions.
#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/keyboard.hpp"

namespace tov {

void noteKey(Engine& e) {
    e.keysRead += 1;
    e.activationsSinceKey = 0;
}

console::Key readAnswerKey(Engine& e) {
    console::Key key = e.console.waitKey();
    noteKey(e);
    return upperCaseKey(key);
}

console::Key readQuestionKey(Engine& e) {
    placeCursorAfterMessage(e);
    return readAnswerKey(e);
}

}  // namespace tov
