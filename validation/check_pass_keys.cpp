// The keys that give control back to a suspended pass.
#include "engine/display.hpp"
#include "engine/page_model.hpp"
#include "validation/check_pass.hpp"
#include "validation/check_pass_internals.hpp"

namespace tov {

namespace {

using Kind = CheckPassState::Kind;

bool passSuspended(const Engine& e) { return e.check.kind != Kind::None; }

Step noPassToResume(Engine& e) {
    e.entryMode = EntryMode::Normal;
    return Step::ActivateField;
}

// Where Enter checks again. Normally the field the failure was reported on, and the
// fields after it. A rule may report on an earlier field (the month/year order on the
// field before, rules 30-32 on fields 48, 54, 55): the whole pass goes back to it, on its
// page; the page pass only when it is on the page under check. A field after the one
// under check, or the source field of an unknown code, is not a place to restart: the
// field under check is checked again.
void restartAtStop(Engine& e) {
    CheckPassState& c = e.check;
    const bool earlier = c.stoppedAtField <= c.checkedField;
    const bool onPageUnderCheck = c.stoppedAtPage == c.pageUnderCheck;
    const bool reachable = c.kind == Kind::Whole || onPageUnderCheck;
    if (!c.stopWasSuspension && earlier && reachable) {
        if (c.stoppedAtPage != c.pageUnderCheck) {
            c.pageUnderCheck = c.stoppedAtPage;
            c.lastFieldOfPage = pageLastField(e, c.stoppedAtPage);
        }
        c.checkedField = c.stoppedAtField;
    }
    c.nextStage = 0;
}

}  // namespace

Step recheckAfterEnter(Engine& e) {
    if (!passSuspended(e)) return noPassToResume(e);
    restartAtStop(e);
    return Step::ResumeCheckPass;
}

// The pass goes on after the check that stopped it, on the field under check: a failure
// reported on another field does not send the pass back to that field.
Step checkPassNextField(Engine& e) {
    if (!passSuspended(e)) return noPassToResume(e);
    return Step::ResumeCheckPass;
}

Step checkPassAcceptField(Engine& e) {
    if (!passSuspended(e)) return noPassToResume(e);
    e.check.checkErrorCount -= 1;
    redrawField(e);
    e.editLen = 79;
    clearEditLine(e);
    e.editLine.clear();
    return Step::ResumeCheckPass;
}

// Ctrl+K and Esc end the pass at once, on the page where the key was pressed, without
// the question: nothing of the field under check is run again.
Step endCheckPass(Engine& e) {
    if (!passSuspended(e)) return noPassToResume(e);
    e.check.checkPage = e.currentPage;
    e.check.checkErrorCount = 0;
    return finishPass(e);
}

}  // namespace tov
