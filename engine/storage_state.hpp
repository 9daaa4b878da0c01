#pragma once

#include <string>
#include <vector>

#include "console/keys.hpp"

namespace tov {

// What the save question was asked for beyond saving: asked by the save gate (field type 54),
// it moves on to the next page after the save, and past the gate when declined.
// The program this one follows kept the named restore's key and file name in the same
// variable; the named restore keeps them to itself, so no name typed there reads as the gate.
enum class PendingAction { None, SaveGate };

struct StorageState {
    std::string dataDrive = "A:";     // the drive of the applicant's data diskette
    PendingAction pendingAction = PendingAction::None;
    int diskRetryCount = 0;           // drive switches since the last completed or declined command
    int printRetryCount = 0;          // printer errors in a row
    console::Key saveAnswer;          // the save question's key, for the write step and its retries
    // Answers 1 to 396 as last saved or loaded (missing entries are unanswered): the hang-up
    // rescue writes only when the answers moved on from these.
    std::vector<std::string> answersAtLastSave;
};

}  // namespace tov
