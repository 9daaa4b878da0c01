/*
 * Cuts a text into display rows, each found from its start offset alone: the rest of the line if
 * it fits, otherwise a wrapped piece. Every row carries the start of the next, and layoutText
 * follows these until the last row. The remaining functions place cursor offsets on the rows.
 */
#include "forms/text_layout.hpp"

#include <algorithm>

namespace tov::forms {

std::size_t lineEndLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || text[offset] != '\r') return 0;
    return offset + 1 < text.size() && text[offset + 1] == '\n' ? 2 : 1;
}

namespace {

std::size_t lineEndFrom(std::string_view text, std::size_t from) {
    std::size_t cr = text.find('\r', from);
    return cr == std::string_view::npos ? text.size() : cr;
}

// Characters of the next row of a line that still has `left` characters from `start`:
// up to the last blank that fits, or cut at the width when no blank fits.
std::size_t wrappedLength(std::string_view text, std::size_t start, std::size_t width) {
    std::string_view fits = text.substr(start, width);
    std::size_t blank = fits.find_last_of(' ');
    // At width 6 "one two" gives "one " with length 4, then "two". The length is at least 1, so
    // wrapping always moves on.
    return blank == std::string_view::npos ? width : blank + 1;
}

}  // namespace

DisplayLine rowFrom(std::string_view text, std::size_t start, int width) {
    const std::size_t columns = static_cast<std::size_t>(std::max(width, 1));
    const std::size_t end = lineEndFrom(text, start);
    if (end - start > columns) {
        const std::size_t length = wrappedLength(text, start, columns);
        return {start, length, start + length, true};
    }
    // A text that closes with a line end gets an empty row after it: "a" CR LF gives a row at 0
    // and one at 3, where the cursor can stand.
    return {start, end - start, end + lineEndLength(text, end), false};
}

bool isLastRow(const DisplayLine& row) { return !row.wrapped && row.next == row.start + row.length; }

std::vector<DisplayLine> layoutText(std::string_view text, int width) {
    std::vector<DisplayLine> rows;
    for (std::size_t start = 0;;) {
        rows.push_back(rowFrom(text, start, width));
        if (isLastRow(rows.back())) return rows;
        start = rows.back().next;
    }
}

std::size_t rowOf(const std::vector<DisplayLine>& rows, std::size_t offset) {
    // Needs the rows in order of start; an offset within a line end belongs to the row which that
    // line end closes.
    auto after = std::upper_bound(rows.begin(), rows.end(), offset,
                                  [](std::size_t value, const DisplayLine& row) { return value < row.start; });
    return after == rows.begin() ? 0 : static_cast<std::size_t>(after - rows.begin() - 1);
}

std::size_t lastCursorOffset(const DisplayLine& row) {
    return row.wrapped ? row.next - 1 : row.start + row.length;
}

}  // namespace tov::forms
