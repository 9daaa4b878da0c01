#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tov::forms {

// One row of a text box's text as shown: the text is lines separated by CR LF (a lone CR also
// ends a line), each word-wrapped at the box width. The text itself never changes.
struct DisplayLine {
    std::size_t start = 0;    // offset of the first character
    std::size_t length = 0;   // characters shown (a wrapped line keeps its closing blank)
    std::size_t next = 0;     // offset where the following row starts
    bool wrapped = false;     // the line goes on in the next row (no line end here)
};

// Always at least one row. A width below 1 counts as 1.
std::vector<DisplayLine> layoutText(std::string_view text, int width);

// The row that begins at `start`: it depends only on the text from `start` on.
DisplayLine rowFrom(std::string_view text, std::size_t start, int width);

// The text's last row: it ends neither by wrapping nor with a line end.
bool isLastRow(const DisplayLine& row);

// The row that shows offset `offset` (0 to text size).
std::size_t rowOf(const std::vector<DisplayLine>& rows, std::size_t offset);

// The last offset the cursor may take on a row: before the next row's first character on a
// wrapped row, after the last character otherwise.
std::size_t lastCursorOffset(const DisplayLine& row);

// Length of the line end that starts at `offset`: 2 for CR LF, 1 for a lone CR, 0 otherwise.
std::size_t lineEndLength(std::string_view text, std::size_t offset);

}  // namespace tov::forms
