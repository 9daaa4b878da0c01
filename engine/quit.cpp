// F7 and Ctrl+Q: quit, after offering to save once anything was typed.
#include "engine/commands.hpp"
#include "engine/display.hpp"
#include "engine/keyboard.hpp"

namespace tov {

namespace {

constexpr int kSaveBeforeQuitting = 131;

}  // namespace

Step quitCommand(Engine& e) {
    if (e.untouched) return Step::EndProgram;
    for (;;) {
        clearTypingAndShowMessage(e, kSaveBeforeQuitting);
        const console::Key answer = readQuestionKey(e);
        if (answer == "Y") {
            e.editLine = "END";   // the save ends the program once it has written the files
            return Step::SaveQuestion;
        }
        if (answer == "N") return Step::EndProgram;
        if (answer == "C") return Step::ActivateField;
        e.console.beep();
    }
}

}  // namespace tov
