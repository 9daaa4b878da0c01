// The few screen operations every routine of the engine writes with.
#include <algorithm>

#include "engine/display.hpp"

namespace tov {

// Other entry numbers leave the colour as it is. The colour is looked up in e.palette at each
// call, so a switch of palette shows only in what is written afterwards.
void setColour(Engine& e, int paletteEntry) {
    if (paletteEntry >= 1 && paletteEntry <= 9)
        e.console.screen().setColour(e.palette[static_cast<std::size_t>(paletteEntry)]);
}

void locate(Engine& e, int row, int column) { e.console.screen().locate(row, column); }

void print(Engine& e, std::string_view text) { e.console.screen().write(text); }

void printLine(Engine& e, std::string_view text) { e.console.screen().writeLine(text); }

void printCut(Engine& e, std::string_view text, int width) {
    // Without the max, a negative width would become a huge unsigned count and the whole text
    // would be printed.
    print(e, text.substr(0, static_cast<std::size_t>(std::max(0, width))));
}

}  // namespace tov
