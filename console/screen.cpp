#include "console/screen.hpp"

#include <algorithm>
#include <stdexcept>

namespace tov::console {

namespace {

std::size_t indexOf(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
}

bool onScreen(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}

}  // namespace

Screen::Screen() = default;   // every cell blank, in the default colour

void Screen::clear() {
    // Row 1 blanked, the other rows copied from it (whole rows at once, not cell by cell).
    std::fill_n(cells_.begin(), kColumns, Cell{' ', colour_});
    for (int row = 2; row <= kRows; ++row) std::copy_n(cells_.begin(), kColumns, cells_.begin() + indexOf(row, 1));
    row_ = 1;
    column_ = 1;
    pendingWrap_ = false;
    ++version_;
}

void Screen::locate(int row, int column) {
    row = std::clamp(row, 1, kRows);
    column = std::clamp(column, 1, kColumns);
    if (row == row_ && column == column_ && !pendingWrap_) return;
    row_ = row;
    column_ = column;
    pendingWrap_ = false;
    ++version_;
}

// A row's part at a time: the cells to the end of the row, then the wrap to the next row.
void Screen::write(std::string_view text) {
    while (!text.empty()) {
        if (pendingWrap_) {
            if (row_ == kRows) return;   // nothing below row 25: the rest of the text is dropped
            ++row_;
            column_ = 1;
            pendingWrap_ = false;
        }
        const auto room = static_cast<std::size_t>(kColumns - column_ + 1);
        const std::size_t count = std::min(room, text.size());
        Cell* cell = &cells_[indexOf(row_, column_)];
        for (std::size_t k = 0; k < count; ++k) cell[k] = Cell{static_cast<std::uint8_t>(text[k]), colour_};
        text.remove_prefix(count);
        column_ += static_cast<int>(count);
        if (column_ > kColumns) {   // column 80 filled: the cursor stays there until the next character
            column_ = kColumns;
            pendingWrap_ = true;
        }
        ++version_;
    }
}

void Screen::writeLine(std::string_view text) {
    write(text);
    // A write that filled column 80 has not moved down yet, so the line end moves down once.
    pendingWrap_ = false;
    if (row_ < kRows) ++row_;
    column_ = 1;
    ++version_;
}

const Cell& Screen::cell(int row, int column) const {
    if (!onScreen(row, column)) throw std::out_of_range("screen position off the 80 x 25 screen");
    return cells_[indexOf(row, column)];
}

std::span<const Cell, kColumns> Screen::rowCells(int row) const {
    if (row < 1 || row > kRows) throw std::out_of_range("screen row off the 80 x 25 screen");
    return std::span<const Cell, kColumns>(&cells_[indexOf(row, 1)], kColumns);
}

std::string Screen::rowText(int row) const { return text(row, 1, kColumns); }

std::string Screen::text(int row, int column, int length) const {
    std::string result;
    if (row < 1 || row > kRows) return result;
    const int first = std::max(column, 1);
    const int last = std::min(column + length - 1, kColumns);
    for (int c = first; c <= last; ++c) result += static_cast<char>(cells_[indexOf(row, c)].character);
    return result;
}

}  // namespace tov::console
