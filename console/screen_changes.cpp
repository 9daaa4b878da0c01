/*
 * Compares two screens row by row, reducing each row to one span of differing cells, and compares
 * their cursors separately.
 */
#include "console/screen_changes.hpp"

#include <algorithm>

namespace tov::console {

namespace {

ColumnRange changedColumns(std::span<const Cell, kColumns> shown, std::span<const Cell, kColumns> now) {
    if (std::equal(shown.begin(), shown.end(), now.begin())) return {};
    // The rows differ somewhere, so both scans stop inside the row without a bounds check.
    int first = 0;
    while (shown[static_cast<std::size_t>(first)] == now[static_cast<std::size_t>(first)]) ++first;
    int last = kColumns - 1;
    while (shown[static_cast<std::size_t>(last)] == now[static_cast<std::size_t>(last)]) --last;
    // Differences at indexes 4 and 9 give {5, 10}, unchanged cells between them included.
    return {first + 1, last + 1};
}

}  // namespace

bool ScreenChanges::any() const {
    return cursorMoved || std::any_of(rows.begin(), rows.end(), [](const ColumnRange& r) { return !r.empty(); });
}

ScreenChanges changesBetween(const Screen& shown, const Screen& now) {
    ScreenChanges changes;
    for (int r = 1; r <= kRows; ++r)
        changes.rows[static_cast<std::size_t>(r - 1)] = changedColumns(shown.rowCells(r), now.rowCells(r));
    // Only positions count: a cursor that moved and came back has not moved.
    changes.cursorMoved = shown.cursorRow() != now.cursorRow() || shown.cursorColumn() != now.cursorColumn();
    return changes;
}

}  // namespace tov::console
