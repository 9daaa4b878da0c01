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

Screen::Screen() { cells_.fill(Cell{}); }

void Screen::clear() {
    cells_.fill(Cell{' ', colour_});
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

void Screen::write(std::string_view text) {
    for (char c : text) put(static_cast<std::uint8_t>(c));
}

void Screen::writeLine(std::string_view text) {
    write(text);
    // A write that filled column 80 has not moved down yet, so the line end moves down once.
    pendingWrap_ = false;
    if (row_ < kRows) ++row_;
    column_ = 1;
    ++version_;
}

void Screen::put(std::uint8_t character) {
    if (pendingWrap_) {
        if (row_ == kRows) return;   // nothing below row 25: the rest of the text is dropped
        ++row_;
        column_ = 1;
        pendingWrap_ = false;
    }
    cells_[indexOf(row_, column_)] = Cell{character, colour_};
    if (column_ == kColumns)
        pendingWrap_ = true;
    else
        ++column_;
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
