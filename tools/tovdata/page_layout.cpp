/*
 * Cuts each drawn row into field brackets and runs of text of one colour. A row is scanned twice:
 * first for brackets, whose cells are marked as field, then for the text between them, which ends
 * at a field or a change of colour. Columns and field numbers are 1-based in the results, while
 * string and vector indexes are 0-based. The order in which brackets are found is the field
 * numbering that the Up and Down targets use.
 */
#include "tools/tovdata/page_layout.hpp"

#include <cstdlib>
#include <utility>

namespace tov::datatool {

namespace {

bool isColourCode(char c) { return c >= '1' && c <= '6'; }

// The length of the bracket "[___]" starting at `start`, or 0 when none starts there.
int bracketLengthAt(const std::string& line, std::size_t start) {
    if (line[start] != '[') return 0;
    std::size_t end = start + 1;
    while (end < line.size() && line[end] == '_') ++end;
    // An empty "[]" or a bracket still open at the end of the line is no field. "[___]" gives 3,
    // the underscores alone, so callers add 2 for the whole width.
    if (end == start + 1 || end >= line.size() || line[end] != ']') return 0;
    return static_cast<int>(end - start - 1);
}

struct Cell {
    char character;
    char colour;
    bool marked;  // the mask gave this cell its colour
};

// Emits one run of cells of one colour, without unmarked blanks at either end, in pieces of at
// most 79 characters.
void emitRun(const std::vector<Cell>& cells, std::size_t from, std::size_t to, int row,
             std::vector<ScreenRun>& runs) {
    // A blank that the mask coloured is part of the drawing and stays; blanks inside a run stay
    // too.
    auto blankEnd = [&](std::size_t i) { return cells[i].character == ' ' && !cells[i].marked; };
    while (from < to && blankEnd(from)) ++from;
    while (to > from && blankEnd(to - 1)) --to;
    // A run of 80 cells from column 1 becomes one piece of 79 at column 1 and one of a single
    // character at column 80.
    for (std::size_t start = from; start < to; start += longestScreenText) {
        std::size_t end = std::min(to, start + longestScreenText);
        ScreenRun run{row, static_cast<int>(start) + 1, cells[start].colour, {}};
        run.text.reserve(end - start);
        for (std::size_t i = start; i < end; ++i) run.text += cells[i].character;
        runs.push_back(std::move(run));
    }
}

void layOutRow(const std::string& line, const std::string& mask, char defaultColour, int row,
               PageDrawing& drawing) {
    std::vector<Cell> cells;
    cells.reserve(line.size());
    std::vector<bool> isField(line.size(), false);
    for (std::size_t i = 0; i < line.size(); ++i) {
        int length = bracketLengthAt(line, i);
        if (length > 0) {
            drawing.brackets.push_back({row, static_cast<int>(i) + 1, length});
            for (int k = 0; k < length + 2; ++k) isField[i + k] = true;
            // Together with the loop's own ++i this steps past the closing bracket.
            i += length + 1;
        }
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A mask row shorter than the line counts as blank for the rest, giving the default
        // colour.
        char maskChar = i < mask.size() ? mask[i] : ' ';
        bool marked = isColourCode(maskChar);
        cells.push_back({line[i], marked ? maskChar : defaultColour, marked});
    }
    std::size_t i = 0;
    while (i < cells.size()) {
        if (isField[i]) { ++i; continue; }
        std::size_t end = i;
        while (end < cells.size() && !isField[end] && cells[end].colour == cells[i].colour) ++end;
        emitRun(cells, i, end, row, drawing.runs);
        i = end;
    }
}

// The nearest field on the nearest row above (step -1) or below (step +1), by column; 0 if none.
int nearestFieldInDirection(const std::vector<Bracket>& brackets, std::size_t k, int step) {
    const Bracket& from = brackets[k];
    int bestRow = 0, best = 0, bestDistance = 0;
    for (std::size_t j = 0; j < brackets.size(); ++j) {
        const Bracket& other = brackets[j];
        // Multiplying by step turns both directions into one test; fields on the same row, or on
        // the wrong side, drop out.
        if ((other.row - from.row) * step <= 0) continue;
        int distance = std::abs(other.column - from.column);
        // Going up from row 10 with row 6 as best so far, a field on row 8 gives (8 - 6) * -1 = -2
        // and is nearer, whatever its column. On one row an equal distance keeps the field found
        // first, the one further left.
        bool nearerRow = best == 0 || (other.row - bestRow) * step < 0;
        if (nearerRow || (other.row == bestRow && distance < bestDistance)) {
            bestRow = other.row;
            best = static_cast<int>(j) + 1;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// Marks the cells of proper fields first, then looks for leftover brackets touching a field or an
// underscore. In "[__]]" the first four cells are a field and column 5 is reported; in "[__" it is
// column 1. A bracket with other text beside it is taken as ordinary text.
std::vector<int> strayBracketColumns(const std::string& line) {
    std::vector<bool> inField(line.size(), false);
    for (std::size_t i = 0; i < line.size(); ++i)
        if (const int length = bracketLengthAt(line, i); length > 0) {
            for (int k = 0; k < length + 2; ++k) inField[i + static_cast<std::size_t>(k)] = true;
            i += static_cast<std::size_t>(length) + 1;
        }
    auto fieldOrUnderscore = [&](std::size_t i) { return i < line.size() && (inField[i] || line[i] == '_'); };
    std::vector<int> columns;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (inField[i]) continue;
        const bool stray = (line[i] == '[' && fieldOrUnderscore(i + 1)) ||
                           (line[i] == ']' && i > 0 && fieldOrUnderscore(i - 1));
        if (stray) columns.push_back(static_cast<int>(i) + 1);
    }
    return columns;
}

int defaultUpDownTarget(const std::vector<Bracket>& brackets, std::size_t k, int step) {
    int nearest = nearestFieldInDirection(brackets, k, step);
    if (nearest != 0) return nearest;
    int count = static_cast<int>(brackets.size());
    int neighbour = static_cast<int>(k) + 1 + step;
    // With three fields, Down from the last gives 4 and wraps to 1, and Up from the first gives 0
    // and wraps to 3.
    return neighbour < 1 ? count : neighbour > count ? 1 : neighbour;
}

PageDrawing layOutPage(const std::vector<std::string>& screen, const std::vector<std::string>& mask,
                       char defaultColour) {
    PageDrawing drawing;
    for (std::size_t k = 0; k < screen.size(); ++k)
        layOutRow(screen[k], k < mask.size() ? mask[k] : std::string(), defaultColour,
                  firstPageRow + static_cast<int>(k), drawing);
    return drawing;
}

}  // namespace tov::datatool
