#pragma once
// A page drawn as text (rows 4-25) cut into field brackets and SCREEN text runs.

#include <string>
#include <vector>

#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

constexpr int firstPageRow = 4;
constexpr int lastPageRow = 25;
constexpr int screenWidth = 80;
constexpr int longestScreenText = 79;  // a SCREEN record holds at most 79 characters of text

struct PageDrawing {
    std::vector<Bracket> brackets;  // in page order: by row, then by column
    std::vector<ScreenRun> runs;    // in the same order
};

// screen[k] is row 4 + k; mask[k] gives the colour code (1-6) of each character of that row, any
// other mask character meaning `defaultColour`. Blanks are written only where the mask marks them.
PageDrawing layOutPage(const std::vector<std::string>& screen, const std::vector<std::string>& mask,
                       char defaultColour);

// The field (1 = the page's first) that Up (step -1) or Down (step +1) reaches from field k + 1
// when the source leaves the target out: the nearest field by column on the nearest row above or
// below, else the field before or after, wrapping round the page.
// The columns (1-based) of brackets on a drawn line that look like part of a field but make
// none: "[__" without its "]", "__]" without its "[", or a bracket doubled beside a field.
std::vector<int> strayBracketColumns(const std::string& line);

int defaultUpDownTarget(const std::vector<Bracket>& brackets, std::size_t k, int step);

}  // namespace tov::datatool
