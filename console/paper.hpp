#pragma once

#include <string>
#include <vector>

namespace tov::console {

// The printer's paper: 80 columns of 10 characters to the inch and 66 lines of 6 to the inch,
// on US Letter or A4 (the same grid, centred on the sheet).
enum class PaperSize { Letter, A4 };

inline constexpr int kColumnsPerLine = 80;
inline constexpr int kLinesPerPage = 66;

// One printed sheet: exactly kLinesPerPage lines of code page 437 characters, each at most
// kColumnsPerLine long, without trailing blanks.
struct PrintedPage {
    std::vector<std::string> lines = std::vector<std::string>(kLinesPerPage);
};

}  // namespace tov::console
