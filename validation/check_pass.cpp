// The two check passes: the whole application (F6 and the check gate) and the page on
// screen (Ctrl+R). A pass walks the fields in ascending order and runs the checks of each
// field as a fixed sequence of stages; at a failure it stops, hands the field to the
// applicant and remembers the next stage, so that the check-pass keys can resume it.
#include "validation/check_pass.hpp"

#include <array>

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/keyboard.hpp"
#include "engine/page_model.hpp"
#include "validation/check_pass_internals.hpp"
#include "validation/run_field_check.hpp"

namespace tov {

namespace {

using Kind = CheckPassState::Kind;

enum class Stage { Progress, FixedCodeFields, FieldRule, PageBack, Code52, Done };

// The order differs between the passes: the whole pass goes back to its page before the
// "52" rule, the page pass after it.
constexpr std::array<Stage, 6> kWholeStages{Stage::Progress, Stage::FixedCodeFields, Stage::FieldRule,
                                            Stage::PageBack, Stage::Code52, Stage::Done};
constexpr std::array<Stage, 6> kPageStages{Stage::Progress, Stage::FixedCodeFields, Stage::FieldRule,
                                           Stage::Code52, Stage::PageBack, Stage::Done};

constexpr int kQuestionAfterFailures = 160;
constexpr int kActionFieldOfCheck = 373;   // a pass started there continues behind it

Stage stageAt(const CheckPassState& c) {
    const auto& stages = c.kind == Kind::Whole ? kWholeStages : kPageStages;
    return stages[static_cast<std::size_t>(c.nextStage)];
}

bool hasFixedCodes(int field) { return field == 84 || field == 86; }

Verdict performStage(Engine& e, Stage stage) {
    const int field = e.check.checkedField;
    switch (stage) {
    case Stage::Progress: writeProgressLine(e); break;
    case Stage::FixedCodeFields:
        if (hasFixedCodes(field)) return checkFixedCodeFields(e, field);
        break;
    case Stage::FieldRule: return runFieldCheck(e, field);
    case Stage::PageBack: returnToPageUnderCheck(e); break;
    case Stage::Code52:
        if (fieldDef(e, field).typeCode == "52") return checkCode52(e, field);
        break;
    case Stage::Done: break;
    }
    return Verdict::accept();
}

void startFieldsOfPage(Engine& e, int page) {
    e.check.pageUnderCheck = page;
    e.check.checkedField = pageFirstField(e, page);
    e.check.lastFieldOfPage = pageLastField(e, page);
    e.check.nextStage = 0;
}

// The whole pass: the next page that its skip rule does not skip, or false after the last.
bool turnToNextPage(Engine& e) {
    for (int page = e.check.pageUnderCheck + 1; page <= e.pages.pageCount; ++page) {
        e.currentPage = page;
        if (pageIsSkipped(e, page)) continue;
        loadPageFieldDefs(e);
        startFieldsOfPage(e, page);
        return true;
    }
    return false;
}

void prepareScreenForPass(Engine& e) {
    redrawField(e);
    clearMessageLine(e);
    showCheckingIndicator(e);
}

void startFromFirstPage(Engine& e) {
    e.check.pageUnderCheck = 0;
    e.check.checkedField = 1;
    e.check.lastFieldOfPage = 0;   // so that the pass turns to the first page at once
    e.check.nextStage = 0;
}

void beginPass(Engine& e, Kind kind) {
    e.entryMode = EntryMode::Checking;
    e.check.kind = kind;
    e.check.checkPage = e.currentPage;
    e.check.checkReturnField = e.currentField;
}

// After the last page of the whole pass: with failures reported, the applicant may run it
// again. A negative count (Ctrl+T on a stop that was not counted) runs it again unasked.
Step afterLastPage(Engine& e) {
    if (e.check.checkErrorCount == 0) return finishPass(e);
    if (e.check.checkErrorCount > 0) {
        e.console.beep();
        clearTypingAndShowMessage(e, kQuestionAfterFailures);
        const console::Key key = readQuestionKey(e);
        if (declines(key)) return finishPass(e);
    }
    e.check.checkErrorCount = 0;
    prepareScreenForPass(e);
    startFromFirstPage(e);
    return Step::ResumeCheckPass;
}

Step stopAt(Engine& e, const Verdict& verdict) {
    if (verdict.failed()) return reportCheckFailure(e, verdict);
    e.check.stoppedAtField = e.currentField;   // the look-up made the source field current
    e.check.stoppedAtPage = e.currentPage;
    e.check.stopMessage = e.messageNo;
    e.check.stopWasSuspension = true;
    return verdict.resume;
}

}  // namespace

void returnToPageUnderCheck(Engine& e) {
    // Page 0: a whole pass that has not turned to its first page yet.
    if (e.check.pageUnderCheck < 1 || e.currentPage == e.check.pageUnderCheck) return;
    e.currentPage = e.check.pageUnderCheck;
    loadPageFieldDefs(e);
    loadPageScreenLines(e);
    showCheckingIndicator(e);
}

Step continuePass(Engine& e) {
    CheckPassState& c = e.check;
    for (;;) {
        if (c.checkedField > c.lastFieldOfPage) {
            if (c.kind == Kind::Page) return finishPass(e);
            if (!turnToNextPage(e)) return afterLastPage(e);
            continue;
        }
        const Stage stage = stageAt(c);
        if (stage == Stage::Done) {
            c.checkedField += 1;
            c.nextStage = 0;
            continue;
        }
        c.nextStage += 1;
        const Verdict verdict = performStage(e, stage);
        if (!verdict.accepted()) return stopAt(e, verdict);
    }
}

Step finishPass(Engine& e) {
    const bool whole = e.check.kind == Kind::Whole;
    e.entryMode = EntryMode::Normal;
    e.check.kind = Kind::None;
    e.currentPage = e.check.checkPage;
    e.currentField = e.check.checkReturnField;
    if (whole && e.currentField == kActionFieldOfCheck) {
        e.currentField += 1;
        e.currentPage += 1;
    }
    eraseCheckingIndicator(e);
    return Step::EnterPage;
}

Step runWholeCheck(Engine& e) {
    beginPass(e, Kind::Whole);
    e.check.checkErrorCount = 0;
    prepareScreenForPass(e);
    startFromFirstPage(e);
    return continuePass(e);
}

// Checks every field of the page on screen, skip rule or not, with the definitions loaded.
Step runPageCheck(Engine& e) {
    beginPass(e, Kind::Page);
    prepareScreenForPass(e);
    startFieldsOfPage(e, e.currentPage);
    return continuePass(e);
}

Step resumeCheckPass(Engine& e) {
    if (e.check.kind == Kind::None) {
        e.entryMode = EntryMode::Normal;
        return Step::ActivateField;
    }
    returnToPageUnderCheck(e);
    return continuePass(e);
}

}  // namespace tov
