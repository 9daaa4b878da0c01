#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/colour.hpp"

namespace tov::console {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// One character cell: a code page 437 byte and its colour.
struct Cell {
    std::uint8_t character = ' ';
    Colour colour{};

    friend bool operator==(Cell, Cell) = default;
};

// The 80 x 25 text screen. Rows and columns are 1-based, as the programs use them.
// Writing never scrolls: text that runs past column 80 goes on at column 1 of the
// next row, and what would fall below row 25 is dropped; a line end on row 25 stays there.
class Screen {
public:
    Screen();

    void clear();                              // blanks in the current colour; cursor to 1,1
    void locate(int row, int column);          // clamped to the screen
    void setColour(Colour colour) { colour_ = colour; }
    Colour colour() const { return colour_; }

    void write(std::string_view text);         // at the cursor, without ending the line
    void writeLine(std::string_view text);     // then the cursor goes to column 1 of the next row
    void writeAt(int row, int column, std::string_view text) { locate(row, column); write(text); }

    const Cell& cell(int row, int column) const;
    std::span<const Cell, kColumns> rowCells(int row) const;   // the 80 cells of a row (1 to 25)
    std::string rowText(int row) const;        // the 80 characters of a row
    std::string text(int row, int column, int length) const;

    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // Grows on every change of a cell or of the cursor: backends present only when it moved.
    std::uint64_t version() const { return version_; }

private:
    std::array<Cell, kRows * kColumns> cells_{};
    Colour colour_{};
    int row_ = 1;
    int column_ = 1;
    bool pendingWrap_ = false;   // the last write filled column 80
    std::uint64_t version_ = 0;
};

}  // namespace tov::console
