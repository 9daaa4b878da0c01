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
    int pageUnderCheck = 0;     // whole pass: the page whose fields are visited
    int checkErrorCount = 0;
    float lastMonthYearKey = 0; // kept for the whole run
};

}  // namespace tov
