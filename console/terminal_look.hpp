#pragma once

#include <curses.h>

#include "console/colour.hpp"

namespace tov::console {

// How many colours the terminal shows the DOS colours with.
enum class ColourDepth { Monochrome, Eight, Sixteen };

// The terminal colour number of a DOS colour: DOS counts blue as 1 and red as 4, ANSI the reverse.
int ansiColour(int dosColour);

// The colour pair and attributes that show a DOS colour on the terminal.
struct TerminalLook {
    short pair = 0;
    attr_t attributes = A_NORMAL;
};
// `reverse` stands for reverse video in monochrome (see reverseAttributes).
TerminalLook lookOf(Colour colour, ColourDepth depth, attr_t reverse = A_REVERSE);

// What shows reverse video on a terminal that offers the attributes `offered` (termattrs()):
// reverse itself, or bold and underline where the terminal has no reverse.
attr_t reverseAttributes(attr_t offered);

// Sets up the colour pairs lookOf() uses.
void prepareColourPairs(ColourDepth depth);

}  // namespace tov::console
