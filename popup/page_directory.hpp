#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

// F3: the pages with their numbers and descriptions (BROWSE); Enter goes to the chosen
// page's first field, Esc and F1 stay where the applicant was. Ends by entering the
// current page again from loading its definitions.
Step showPageDirectory(Engine& e);

// The directory line of page p: its number right-aligned in three columns, " ...... ",
// the description.
std::string directoryLine(int page, std::string_view description);

// The directory lines of pages 1 to pageCount, from BROWSE: line p describes page p.
std::vector<std::string> readDirectoryLines(console::SequentialReader& browse, int pageCount);

}  // namespace tov
