/*
 * Reads a sorted table from a random-access file, handing the shared halving search a lambda that
 * reads one entry and cuts it to its code.
 */
#include "format/sorted_table_file.hpp"

#include <algorithm>

#include "console/numbers.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {

namespace {
// Far beyond the 2^13 - 1 entries the largest probe limit can reach.
constexpr double kMostEntries = 1 << 24;
}

int SortedTableFile::entryCount() {
    const double count = numericValue(file_.read(1));
    if (!(count > 0)) return 0;
    // Capped before rounding, so the conversion to int gets a value in range.
    return roundToInt(std::min(count, kMostEntries));
}

int SortedTableFile::find(int n, std::string_view key, int codeWidth, int probeLimit) {
    const auto width = static_cast<std::size_t>(std::max(codeWidth, 0));
    auto code = [&](int k) { return entry(k).substr(0, width); };
    return searchSortedTable(code, n, key, probeLimit);
}

}  // namespace tov
