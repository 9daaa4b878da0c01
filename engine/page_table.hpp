#pragma once
// The readers of STATS and SKIP, each callable alone (loadPageTable in page_model.hpp opens both
// files at start-up and reads them with these).

#include <string>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

// STATS: the page count, the field count, then each page's first and last screen line and
// first and last field. Every item must be a whole number and the table within the
// capacities; DataSetError names `file` otherwise.
PageTable readStats(console::SequentialReader& in, const std::string& file);
// SKIP: the skip rule of each page of the table.
void readSkipRules(console::SequentialReader& in, PageTable& table);

}  // namespace tov
