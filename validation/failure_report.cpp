#include <string>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/messages.hpp"
#include "engine/page_model.hpp"
#include "validation/check_pass_internals.hpp"

namespace tov {

namespace {

constexpr int kInstructionMessage = 207;
constexpr int kInstructionWidth = 79;

// The number of failures reported since the answers were last replaced; no pass resets it.
void countInTally(Engine& e) {
    const int tallySlot = e.pages.fieldCount + 1;
    const auto reported = static_cast<float>(numericValue(e.answers[tallySlot]));
    e.answers.set(tallySlot, numberText(reported + 1));
}

// A rule may name a field of another page (rule 30 names field 54 from wherever it stands):
// that page's definitions are loaded so that the field is shown from its own definition.
void turnToPageOf(Engine& e, int field) {
    if (isOnCurrentPage(e, field)) return;
    const int page = findPageOfField(e, field, e.currentPage);
    if (page == e.currentPage) return;
    e.currentPage = page;
    loadPageFieldDefs(e);
}

void showPageIfHidden(Engine& e) {
    if (e.currentPage == e.pageShown) return;
    e.pageShown = e.currentPage;
    loadPageScreenLines(e);
    paintPage(e);
    showPageAnswers(e);
}

void writeInstructionRows(Engine& e, int messageNumber) {
    setColour(e, editLineColour);
    locate(e, 1, 1);
    printLine(e, messageText(e, messageNumber));
    setColour(e, normalColour);

    e.messageNo = kInstructionMessage;
    setColour(e, editLineColour);
    locate(e, 3, 1);
    printLine(e, messageText(e, kInstructionMessage).substr(0, kInstructionWidth));
    setColour(e, normalColour);
}

}  // namespace

Step reportCheckFailure(Engine& e, const Verdict& failure) {
    countInTally(e);
    e.check.checkErrorCount += 1;
    turnToPageOf(e, failure.fieldToCorrect);
    showPageIfHidden(e);

    e.editLen = 79;
    clearEditLine(e);
    e.editLine.clear();
    e.console.beep();
    e.messageNo = failure.messageNumber;
    writeInstructionRows(e, failure.messageNumber);

    e.check.stoppedAtField = failure.fieldToCorrect;
    e.check.stoppedAtPage = e.currentPage;
    e.check.stopMessage = failure.messageNumber;
    e.check.stopWasSuspension = false;
    e.currentField = failure.fieldToCorrect;
    return Step::ShowFieldAgain;
}

}  // namespace tov
