#pragma once

#include <string>

#include "console/files.hpp"

namespace tov {

// INFO, the first file start-up reads: the program diskette's label, the extension of every
// data file of the set, two numbers the engine does not use, and the two name fields.
struct InfoFile {
    std::string diskLabel;
    std::string fileExt;
    int nameFieldA = 0;
    int nameFieldB = 0;
};

// Raises DataSetError for an extension no file name can take, and the reader's DosError for a
// file that ends before its last item.
InfoFile readInfo(console::SequentialReader& in);

}  // namespace tov
