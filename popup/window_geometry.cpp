#include "popup/window_geometry.hpp"

#include <algorithm>

#include "console/screen.hpp"

namespace tov {

namespace {
constexpr int kMarginsWidth = 4;   // two blanks each side of a list line
}

WindowGeometry placeWindow(const AnchorRule& rule, int anchorRow, int contentWidth, int itemCount) {
    // Anchor rows come from field definitions; one off the screen would put the window there.
    anchorRow = std::clamp(anchorRow, 1, console::kRows);

    WindowGeometry g;
    g.left = std::max(1, (console::kColumns - contentWidth) / 2);
    if (anchorRow > rule.lastAnchorRowBelow) {
        g.top = rule.topAbove;
        g.height = anchorRow - rule.heightAbove;
    } else {
        g.top = anchorRow + 1;
        g.height = rule.heightBelow - anchorRow;
    }
    g.height = std::max(0, std::min(g.height, itemCount));
    g.frameWidth = std::min(contentWidth + kMarginsWidth, rule.frameWidthLimit);
    return g;
}

}  // namespace tov
