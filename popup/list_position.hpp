#pragma once

#include <array>

#include "console/keys.hpp"

namespace tov {

// Where a list window is: the item on its first line and the highlighted item.
struct ListPosition {
    int firstShown = 1;
    int current = 1;

    friend bool operator==(const ListPosition&, const ListPosition&) = default;
};

// The item each jump key goes to: [1..26] for the letters A to Z, [27..36] for the digits
// 0 to 9 ([0] is unused).
using JumpTable = std::array<int, 37>;
inline constexpr int kDigitJumps = 27;

// The two lists run the same six clamps in a different order: the pick list bounds the
// position below first, the page directory last.
enum class ClampOrder { LowerBoundsFirst, LowerBoundsLast };

// How a key ends the list, if it does.
enum class ListEnding { None, Enter, Escape, Help };

// The shape of the list a key acts on.
struct ListShape {
    int itemCount = 0;
    int height = 0;   // lines in the window
    ClampOrder clampOrder = ClampOrder::LowerBoundsFirst;
};

// Brings the position back into the list and the window, in the list's order.
void clampPosition(ListPosition& position, const ListShape& shape);

// One key: a jump, a move or an ending, then the clamps. Letters and digits only jump;
// every other key acts by its code (the scan code of an extended key, the character code
// of a plain one), so the semicolon ends the list as F1 does.
ListEnding applyListKey(ListPosition& position, const console::Key& key, const JumpTable& jumps,
                        const ListShape& shape);

}  // namespace tov
