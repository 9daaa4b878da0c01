#include "popup/pick_list_window.hpp"

namespace tov {

namespace {

// The width of a list line without the window's margins: each shown column and its blanks.
int contentWidth(const PickListIndex& index) {
    return 2 * static_cast<int>(index.shownColumns.size()) + index.shownWidth();
}

}  // namespace

ListWindow pickListWindow(const PickListIndex& index, int anchorRow) {
    ListWindow window;
    window.geometry = placeWindow(kPickListAnchor, anchorRow, contentWidth(index), index.entryCount);
    window.shape = {index.entryCount, window.geometry.height, ClampOrder::LowerBoundsFirst};
    window.jumps = index.jumps;
    window.keyWait = KeyWait::UntilKey;
    return window;
}

}  // namespace tov
