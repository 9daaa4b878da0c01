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
TerminalLook lookOf(Colour colour, ColourDepth depth);

// Sets up the colour pairs lookOf() uses.
void prepareColourPairs(ColourDepth depth);

}  // namespace tov::console
