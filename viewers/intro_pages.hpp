#pragma once

#include <vector>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

Step showIntroPages(Engine& e);

// INTRO begins with the number of pages and the number of lines of each page (counts beyond
// the intro's room are refused with error 63); the lines follow, page by page, one a line.
std::vector<int> readIntroLineCounts(console::SequentialReader& intro);

}  // namespace tov
