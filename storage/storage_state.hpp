#pragma once

#include <string>

#include "console/keys.hpp"

namespace tov {

struct StorageState {
    std::string dataDrive = "A:";     // the drive of the applicant's data diskette
    std::string pendingAction;        // "SAVE" while the save gate asked; the named restore's key and name
    int diskRetryCount = 0;           // drive switches since the last completed or declined command
    int printRetryCount = 0;          // printer errors in a row
    console::Key saveAnswer;          // the save question's key, for the write step and its retries
    bool answersChangedSinceSave = false;
};

}  // namespace tov
