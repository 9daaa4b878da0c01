#pragma once

#include <string>
#include <vector>

#include "console/keys.hpp"

namespace tov {

struct StorageState {
    std::string dataDrive = "A:";     // the drive of the applicant's data diskette
    std::string pendingAction;        // "SAVE" while the save gate asked; the named restore's key and name
    int diskRetryCount = 0;           // drive switches since the last completed or declined command
    int printRetryCount = 0;          // printer errors in a row
    console::Key saveAnswer;          // the save question's key, for the write step and its retries
    // Answers 1 to 396 as last saved or loaded (missing entries are unanswered): the hang-up
    // rescue writes only when the answers moved on from these.
    std::vector<std::string> answersAtLastSave;
};

}  // namespace tov
