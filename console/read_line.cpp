/*
 * Reads one line from the keyboard with echo, Backspace and Esc. Each edit changes `line` first,
 * then echo rewrites it whole from the starting position, so the screen must not scroll or be
 * redrawn elsewhere meanwhile.
 */
#include "console/console.hpp"

namespace tov::console {

namespace {

// Where the character at `offset` of a line started at row, column lands on the screen.
struct Place { int row; int column; };

Place placeAfter(int row, int column, std::size_t offset) {
    // Counts cells from 0 across the rows: row 1, column 79, offset 3 gives 81, which is row 2,
    // column 2.
    const long linear = (row - 1) * long{kColumns} + (column - 1) + static_cast<long>(offset);
    const long last = long{kRows} * kColumns - 1;
    // Text running off the bottom leaves the cursor in the last cell.
    const long clamped = linear > last ? last : linear;
    return {static_cast<int>(clamped / kColumns) + 1, static_cast<int>(clamped % kColumns) + 1};
}

bool isTypedCharacter(const Key& key) {
    const std::uint8_t code = characterCode(key);
    return code >= 32 && code != 127;
}

}  // namespace

std::string Console::readLine(std::size_t maxLength) {
    const int startRow = screen_.cursorRow();
    const int startColumn = screen_.cursorColumn();
    std::string line;
    auto echo = [&](std::size_t erased) {
        screen_.locate(startRow, startColumn);
        // The blanks cover what the longer line left behind.
        screen_.write(line + std::string(erased, ' '));
        const Place cursor = placeAfter(startRow, startColumn, line.size());
        // Needed since the write ends after the blanks, not after the text.
        screen_.locate(cursor.row, cursor.column);
    };
    for (;;) {
        const Key key = waitKey();
        const std::uint8_t code = characterCode(key);
        // The cursor stays behind the text; moving to a new line is up to the caller.
        if (code == ascii::Enter) return line;
        if (code == ascii::Backspace && !line.empty()) {
            line.pop_back();
            echo(1);
        } else if (code == ascii::Escape && !line.empty()) {   // Esc wipes the line, as DOS does
            const std::size_t erased = line.size();
            line.clear();
            echo(erased);
        } else if (isTypedCharacter(key) && line.size() < maxLength) {
            line += key;
            echo(0);
        }
    }
}

}  // namespace tov::console
