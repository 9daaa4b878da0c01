#pragma once

namespace tov {

// A check pass is a resumable object: it stops at a failing field, hands the field to the
// applicant, and goes on when a check-pass key gives control back.
struct CheckPassState {
    enum class Kind { None, Whole, Page };
    Kind kind = Kind::None;
    int checkedField = 0;       // the field being checked (the loop variable of both passes)
    int checkPage = 0;          // the page the pass returns to when it ends
    int checkReturnField = 0;   // the field current again when the pass ends
    int pageUnderCheck = 0;     // the page whose fields are visited (the page pass: its page)
    int checkErrorCount = 0;
    float lastMonthYearKey = 0; // kept for the whole run

    // Where the pass goes on.
    int lastFieldOfPage = 0;    // the bound of the field loop, taken once per page
    int nextStage = 0;          // the next of the checks of checkedField (see check_pass.cpp)

    // The last stop: the field handed to the applicant and the page it is on. A stop
    // without a report (an unknown code of a description field) is a suspension.
    int stoppedAtField = 0;
    int stoppedAtPage = 0;
    int stopMessage = 0;        // the message the stop showed (the rule's, or 193)
    bool stopWasSuspension = false;
};

}  // namespace tov
