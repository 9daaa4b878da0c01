// Ctrl+E and Ctrl+Y: erase the answers of the whole application or of the current page.
#include "engine/commands.hpp"
#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kEraseApplicationQuestion = 132;
constexpr int kErasePageQuestion = 148;

// Only an answer equal to "Y" confirms; after anything else the callers leave the stored answers
// alone and activate the same field again.
bool confirmed(Engine& e, int question) {
    clearTypingAndShowMessage(e, question);
    return readQuestionKey(e) == "Y";
}

void eraseFields(Engine& e, int first, int last) {
    for (int f = first; f <= last; ++f) e.answers.clear(f);
    // With the edit line empty, a later commitTypedText returns at once and cannot store the typed
    // text back into an erased field.
    e.editLine.clear();
}

}  // namespace

Step eraseApplication(Engine& e) {
    if (!confirmed(e, kEraseApplicationQuestion)) return Step::ActivateField;
    eraseFields(e, 1, pageLastField(e, e.pages.pageCount));
    return Step::RepaintPage;
}

Step erasePage(Engine& e) {
    if (!confirmed(e, kErasePageQuestion)) return Step::ActivateField;
    eraseFields(e, pageFirstField(e, e.currentPage), pageLastField(e, e.currentPage));
    return Step::EnterPageFromSkipTest;
}

}  // namespace tov
