#pragma once

#include <string_view>
#include <vector>

#include "console/paper.hpp"

namespace tov::console {

// The bytes a printer receives, put on paper as a line printer puts them:
// - CR returns the carriage to column 1 of the same line; LF moves to the next line (and to
//   column 1, as a printer set to add the carriage return does), so CR LF, CR and LF all work
//   as they do on paper;
// - FF ejects the sheet (a form feed on a fresh sheet gives a blank one), and the line after
//   the 66th is the first of the next sheet;
// - a character past column 80 goes on at column 1 of the next line; HT moves to the next
//   multiple of 8 columns, BS one column back; other control characters are not printed;
// - a character printed over another (after a CR or BS) replaces it; a blank erases nothing.
class PaperFeed {
public:
    void feed(std::string_view bytes);
    // The sheet in the printer comes out if anything was printed on it (the end of a job).
    void finishPage();
    const std::vector<PrintedPage>& pages() const { return pages_; }

private:
    void print(unsigned char character);
    void lineFeed();
    void formFeed();
    void ejectSheet();

    std::vector<PrintedPage> pages_;
    PrintedPage sheet_;
    int line_ = 0;
    int column_ = 0;
    bool sheetUsed_ = false;        // something moved or printed on the sheet in the printer
    bool sheetByOverflow_ = false;  // it came in by running off the last sheet's bottom
};

}  // namespace tov::console
