#pragma once

#include <climits>

namespace tov {

// Where a list window stands: its frame lines are rows `top` and `top` + `height` + 1,
// from column `left`, `frameWidth` wide; the list lines lie between them.
struct WindowGeometry {
    int left = 1;
    int top = 1;
    int height = 0;
    int frameWidth = 0;
};

// How a window keeps clear of the row it is anchored to: below it while the anchor row is
// at most `lastAnchorRowBelow` (then `height` = `heightBelow` - anchor row), otherwise above
// it from row `topAbove` (then `height` = anchor row - `heightAbove`).
struct AnchorRule {
    int lastAnchorRowBelow;
    int topAbove;
    int heightAbove;
    int heightBelow;
    int frameWidthLimit = INT_MAX;
};

inline constexpr AnchorRule kPickListAnchor{14, 5, 7, 21, 79};
inline constexpr AnchorRule kDirectoryAnchor{10, 3, 4, 20};

// The window for `itemCount` items of `contentWidth` columns (without the frame's two-column
// margins), centred on the screen; it never has more lines than items.
WindowGeometry placeWindow(const AnchorRule& rule, int anchorRow, int contentWidth, int itemCount);

}  // namespace tov
