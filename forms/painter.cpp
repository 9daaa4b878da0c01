/*
 * Draws text, filled areas and frames on the console screen, and can save the whole screen and put
 * it back. Fills, frames and restored cells all go through text(), which clips at the screen edges
 * and turns 0-based cells into the screen's 1-based ones. An area may therefore lie partly outside
 * the screen.
 */
#include "forms/painter.hpp"

#include <algorithm>
#include <string>

namespace tov::forms {

using console::kColumns;
using console::kRows;

void Painter::text(Point at, std::string_view text, console::Colour colour) {
    if (at.row < 0 || at.row >= kRows) return;
    // A start left of the screen drops what would fall there: at column -3, "HELLO" loses "HEL"
    // and "LO" begins at column 0.
    if (at.column < 0) {
        std::size_t cut = std::min<std::size_t>(text.size(), static_cast<std::size_t>(-at.column));
        text.remove_prefix(cut);
        at.column = 0;
    }
    if (at.column >= kColumns) return;
    text = text.substr(0, static_cast<std::size_t>(kColumns - at.column));
    if (text.empty()) return;
    screen_.setColour(colour);
    screen_.writeAt(at.row + 1, at.column + 1, text);
}

void Painter::fill(Rect area, console::Colour colour, char character) {
    if (area.width <= 0) return;
    std::string blanks(static_cast<std::size_t>(area.width), character);
    for (int row = area.top; row < area.bottom(); ++row) text({row, area.left}, blanks, colour);
}

void Painter::frame(Rect area, console::Colour colour, FrameStyle style) {
    // A smaller area has no room for separate corners, and width - 2 could turn negative and
    // become a huge string length.
    if (area.height < 2 || area.width < 2) return;
    const bool single = style == FrameStyle::Single;
    const char horizontal = single ? '\xC4' : '\xCD';
    const char vertical = single ? '\xB3' : '\xBA';
    std::string middle(static_cast<std::size_t>(area.width - 2), horizontal);
    text(area.topLeft(), (single ? "\xDA" : "\xC9") + middle + (single ? "\xBF" : "\xBB"), colour);
    text({area.bottom() - 1, area.left}, (single ? "\xC0" : "\xC8") + middle + (single ? "\xD9" : "\xBC"),
         colour);
    for (int row = area.top + 1; row < area.bottom() - 1; ++row) {
        text({row, area.left}, std::string(1, vertical), colour);
        text({row, area.right() - 1}, std::string(1, vertical), colour);
    }
}

void Painter::placeCursor(Point at) {
    screen_.locate(std::clamp(at.row, 0, kRows - 1) + 1, std::clamp(at.column, 0, kColumns - 1) + 1);
}

ScreenSnapshot::ScreenSnapshot(const console::Screen& screen)
    : cursorRow_(screen.cursorRow()), cursorColumn_(screen.cursorColumn()) {
    cells_.reserve(kRows * kColumns);
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) cells_.push_back(screen.cell(row, column));
}

void ScreenSnapshot::restore(console::Screen& screen) const {
    Painter painter(screen);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // This index must match the row by row order in which the constructor pushed the
            // cells.
            const console::Cell& cell = cells_[static_cast<std::size_t>(row * kColumns + column)];
            painter.text({row, column}, std::string(1, static_cast<char>(cell.character)), cell.colour);
        }
    // The saved position is already in the screen's own counting, so it bypasses placeCursor(),
    // which would add 1.
    screen.locate(cursorRow_, cursorColumn_);
}

}  // namespace tov::forms
