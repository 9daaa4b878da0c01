// Ctrl+J: go to a page by its number, typed on row 1.
#include "console/keys.hpp"
#include "console/numbers.hpp"
#include "engine/commands.hpp"
#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kPageNumberQuestion = 133;
const std::string kFourBlanks = "    ";

void writeTypedNumber(Engine& e) {
    locate(e, 1, 1);
    print(e, e.editLine);
}

}  // namespace

// The digits are kept in editLine as they are typed; until the command ends, editLine holds
// no answer (a hang-up meanwhile rescues the answers, not the digits).
Step goToPage(Engine& e) {
    e.editLineIsPrompt = true;
    for (;;) {
        e.editLine.clear();
        showMessage(e, kPageNumberQuestion);
        for (;;) {
            // The cursor after the question, then after the digits typed on row 1.
            const console::Key key = e.editLine.empty() ? readQuestionKey(e) : readAnswerKey(e);
            if (key[0] == console::ascii::Escape) {
                e.editLine += kFourBlanks;
                clearTypingAndShowMessage(e, kPageNumberQuestion);
                e.editLineIsPrompt = false;
                return Step::ActivateField;
            }
            if (key[0] == console::ascii::Enter) break;
            if (key[0] == console::ascii::Backspace) {
                if (e.editLine.empty()) continue;
                clearTypingAndShowMessage(e, kPageNumberQuestion);
                e.editLine.pop_back();
            } else {
                e.editLine += key;
            }
            writeTypedNumber(e);
        }
        const double page = numericValue(e.editLine);
        if (page >= 1 && page <= e.pages.pageCount) {
            e.currentPage = static_cast<int>(page);
            e.currentField = pageFirstField(e, e.currentPage);
            e.editLineIsPrompt = false;
            return Step::EnterPage;
        }
        e.console.beep();
        e.editLine += kFourBlanks;
        clearTypingAndShowMessage(e, kPageNumberQuestion);
    }
}

}  // namespace tov
