#pragma once

#include "engine/engine.hpp"
#include "validation/verdict.hpp"

namespace tov {

// Runs the pass from where its state stands until it stops at a failure (the applicant
// gets the field) or ends (the page of checkPage is entered).
Step continuePass(Engine& e);

// The end of both passes: entryMode Normal, back to checkPage and checkReturnField.
Step finishPass(Engine& e);

// Shows a failure: the tally, the page of the field, the message on row 1 and message 207
// on row 3; the field becomes current with the pass suspended.
Step reportCheckFailure(Engine& e, const Verdict& failure);

// " CHECKING  " and "field / total" on the typing line, from column 25.
void writeProgressLine(Engine& e);

// While the applicant corrected a field he may have moved to another page: the page
// under check is made current again with its definitions (the screen is not repainted).
void returnToPageUnderCheck(Engine& e);

}  // namespace tov
