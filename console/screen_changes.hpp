#pragma once

#include <array>

#include "console/screen.hpp"

namespace tov::console {

// The columns of one row that changed, first to last (1-based); first 0 when none did.
struct ColumnRange {
    int first = 0;
    int last = 0;

    bool empty() const { return first == 0; }
};

// What differs between the screen the terminal shows and the screen as it now stands: per row
// the span of changed cells, and whether the cursor moved.
struct ScreenChanges {
    std::array<ColumnRange, kRows> rows{};   // rows[r - 1] for row r
    bool cursorMoved = false;

    const ColumnRange& row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }
    bool any() const;
};

ScreenChanges changesBetween(const Screen& shown, const Screen& now);

}  // namespace tov::console
