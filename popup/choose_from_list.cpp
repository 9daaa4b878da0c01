#include "popup/choose_from_list.hpp"

#include <cmath>

#include "popup/list_window.hpp"

namespace tov {

namespace {

// Letters go to fixed items, A to item 0 (so item 1) and B to item 1; digit d to item d.
JumpTable fixedJumps() {
    JumpTable jumps{};
    for (int letter = 1; letter <= 26; ++letter) jumps[static_cast<std::size_t>(letter)] = letter - 1;
    for (int digit = 0; digit <= 9; ++digit) jumps[static_cast<std::size_t>(kDigitJumps + digit)] = digit;
    return jumps;
}

// The start item's line near the middle of the window once the list is long enough.
ListPosition startPosition(int startItem, const ListShape& shape) {
    ListPosition p;
    p.current = startItem;
    p.firstShown = startItem > 0.8 * shape.height
                       ? static_cast<int>(std::floor(startItem - shape.height / 2.0))
                       : 1;
    clampPosition(p, shape);
    return p;
}

std::string paddedItem(const std::vector<std::string>& items, int item, int lineWidth) {
    std::string text;
    if (item >= 1 && item <= static_cast<int>(items.size())) text = items[static_cast<std::size_t>(item - 1)];
    if (static_cast<int>(text.size()) < lineWidth) text.resize(static_cast<std::size_t>(lineWidth), ' ');
    return text;
}

}  // namespace

int chooseFromList(Engine& e, const std::vector<std::string>& items, int lineWidth, int itemCount,
                   int anchorRow, int startItem) {
    ListWindow window;
    window.geometry = placeWindow(kDirectoryAnchor, anchorRow, lineWidth, itemCount);
    window.shape = {itemCount, window.geometry.height, ClampOrder::LowerBoundsLast};
    window.jumps = fixedJumps();
    window.keyWait = KeyWait::PollEachDraw;
    window.start = startPosition(startItem, window.shape);

    const ListOutcome outcome =
        runListWindow(e, window, [&](int item) { return paddedItem(items, item, lineWidth); });
    switch (outcome.ending) {
    case ListEnding::Help: return kListHelp;
    // An empty list has no item to choose.
    case ListEnding::Enter: return outcome.item <= itemCount ? outcome.item : kListEscaped;
    default: return kListEscaped;
    }
}

}  // namespace tov
