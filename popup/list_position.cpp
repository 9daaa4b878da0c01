/*
 * Applies one key to a list position and reports whether that key ends the list. A letter or digit
 * takes its target from the jump table; other keys are reduced to a code that selects a move, an
 * ending or nothing. Moves may leave the list or the window, because the clamps run after each
 * key, before the ending is returned. The position belongs to the caller and nothing is kept
 * between calls.
 */
#include "popup/list_position.hpp"

#include "format/mask.hpp"

namespace tov {

namespace {

constexpr int kEnterCode = 13;
constexpr int kEscapeCode = 27;
constexpr int kHelpCode = console::scan::F1;   // 59, also the semicolon

void clampLowerBounds(ListPosition& p) {
    if (p.current < 1) p.current = 1;
    if (p.firstShown < 1) p.firstShown = 1;
}

void clampToWindowAndEnd(ListPosition& p, const ListShape& shape) {
    if (p.current < p.firstShown) p.firstShown = p.current;
    // Moves change the position by one line at most past the window, so one line suffices.
    if (p.current - p.firstShown > shape.height - 1) p.firstShown += 1;
    // With 20 items in 8 lines the first line stops at item 13, so the last window is full.
    if (p.firstShown > shape.itemCount + 1 - shape.height) p.firstShown = shape.itemCount + 1 - shape.height;
    if (p.current > shape.itemCount) p.current = shape.itemCount;
}

// A letter A-Z gives 1-26, a digit 0-9 gives 27-36, anything else 0.
int jumpKeyNumber(console::Key& key) {
    if (key.size() != 1) return 0;
    // Folds the case in the caller's key, which is why applyListKey hands over a copy.
    if (key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    if (matchMask(key, "A")) return key[0] - 'A' + 1;
    if (matchMask(key, "N")) return key[0] - '0' + kDigitJumps;
    return 0;
}

int keyCode(const console::Key& key) {
    if (key.size() == 2) return static_cast<unsigned char>(key[1]);
    if (key.size() == 1) return static_cast<unsigned char>(key[0]);
    return 0;
}

void move(ListPosition& p, int code, const ListShape& shape) {
    namespace scan = console::scan;
    switch (code) {
    case scan::Down:
    case scan::Right: p.current += 1; break;
    case scan::Up:
    case scan::Left: p.current -= 1; break;
    // With 20 items in 8 lines, PgDn from item 1 goes to 9, then to 17; the clamp then pulls the
    // first line back to 13 while the highlight stays on 17.
    case scan::PgDn: p.firstShown += shape.height; p.current = p.firstShown; break;
    case scan::PgUp: p.firstShown -= shape.height; p.current = p.firstShown; break;
    case scan::Home: p.firstShown = p.current = 1; break;
    case scan::End: p.firstShown = p.current = shape.itemCount; break;
    default: break;
    }
}

ListEnding endingOf(int code) {
    switch (code) {
    case kEnterCode: return ListEnding::Enter;
    case kEscapeCode: return ListEnding::Escape;
    case kHelpCode: return ListEnding::Help;
    default: return ListEnding::None;
    }
}

}  // namespace

// The order shows in an empty list: the end clamp sets the highlighted item to 0, which
// LowerBoundsLast raises to 1 and LowerBoundsFirst leaves at 0.
void clampPosition(ListPosition& position, const ListShape& shape) {
    if (shape.clampOrder == ClampOrder::LowerBoundsFirst) {
        clampLowerBounds(position);
        clampToWindowAndEnd(position, shape);
    } else {
        clampToWindowAndEnd(position, shape);
        clampLowerBounds(position);
    }
}

ListEnding applyListKey(ListPosition& position, const console::Key& pressed, const JumpTable& jumps,
                        const ListShape& shape) {
    console::Key key = pressed;
    // Stays 0 after a jump, which endingOf turns into None.
    int code = 0;
    if (int jump = jumpKeyNumber(key); jump > 0) {
        position.firstShown = position.current = jumps[static_cast<std::size_t>(jump)];
    } else {
        code = keyCode(key);
        move(position, code, shape);
    }
    clampPosition(position, shape);
    return endingOf(code);
}

}  // namespace tov
