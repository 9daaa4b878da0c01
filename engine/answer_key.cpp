// The keys read outside the keyboard loop: the answers to yes/no questions.
#include <algorithm>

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
    constexpr int kMessageRow = 2;
    const console::Screen& screen = e.console.screen();
    int end = console::kColumns;
    while (end > 0 && screen.cell(kMessageRow, end).character == ' ') --end;
    locate(e, kMessageRow, std::min(end + 2, console::kColumns));   // one blank after the question
    return readAnswerKey(e);
}

}  // namespace tov
