/*
 * Renders page pictures as text with terminal colour codes, each page under a "page N" line. Every
 * CP437 cell becomes UTF-8, and a colour sequence is written only where the colour changes within
 * a row.
 */
#include <string>

#include "console/cp437.hpp"
#include "console/terminal_look.hpp"
#include "tools/preview/picture_formats.hpp"

namespace tov::preview {

namespace {

// SGR of a DOS colour pair: bright foregrounds as 90-97, blinking as 5.
std::string colourSequence(console::Colour colour) {
    const int foreground = console::ansiColour(colour.foreground & 15);
    const int background = console::ansiColour(colour.background & 7);
    // A foreground of 9 gives 90 + 9 - 8 = 91, and 1 gives 31. The leading 0 resets first, so
    // blinking does not carry over from the cell before.
    std::string sequence = "\x1b[0;" + std::to_string(foreground >= 8 ? 90 + foreground - 8 : 30 + foreground) + ";" +
                           std::to_string(40 + background);
    if (colour.foreground & console::kBlink) sequence += ";5";
    return sequence + "m";
}

void appendRow(std::string& out, const console::Screen& screen, int row) {
    console::Colour current{255, 255};
    for (const console::Cell& cell : screen.rowCells(row)) {
        if (!(cell.colour == current)) {
            current = cell.colour;
            out += colourSequence(current);
        }
        console::appendUtf8(out, console::cp437ToUnicode(cell.character));
    }
    // The reset comes before the newline, so each row ends in default colours and the next one
    // starts afresh.
    out += "\x1b[0m\n";
}

}  // namespace

std::string terminalText(const std::vector<PagePicture>& pictures) {
    std::string out;
    for (const PagePicture& picture : pictures) {
        out += "page " + std::to_string(picture.page) + "\n";
        for (int row = 1; row <= console::kRows; ++row) appendRow(out, picture.screen, row);
    }
    return out;
}

}  // namespace tov::preview
