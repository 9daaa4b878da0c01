#pragma once

#include <stdexcept>

namespace tov {

// A delivered data set the engine cannot run on (a missing INFO, a page table beyond the
// capacities, ...). The program ends with this message after restoring the terminal.
struct DataSetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No INFO in the current directory: most likely the program was started in the wrong folder.
struct NoInfoFile : DataSetError {
    using DataSetError::DataSetError;
};

}  // namespace tov
