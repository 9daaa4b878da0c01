// The colour and the monochrome palette, and Ctrl+U between them.
#include "engine/palette.hpp"

namespace tov {

namespace {

using console::Colour;
using console::kBlink;

// Entries 1 to 9: normal, field, text 3, active field, edit line, message, checking,
// prompt, spare.
constexpr std::array<Colour, 10> kColourSet{{
    {},
    {7, 0}, {1, 3}, {1, 7}, {1 + kBlink, 5}, {1, 2}, {7, 4}, {7 + kBlink, 0}, {6, 0}, {1, 5},
}};
constexpr std::array<Colour, 10> kMonochromeSet{{
    {},
    {7, 0}, {0, 7}, {7, 0}, {7 + kBlink, 0}, {0, 7}, {7, 0}, {7 + kBlink, 0}, {7, 0}, {0, 7},
}};

}  // namespace

void loadColourPalette(Engine& e) { e.palette = kColourSet; }

void loadMonoPalette(Engine& e) { e.palette = kMonochromeSet; }

Step togglePalette(Engine& e) {
    if (e.colourMode == 1) {
        e.colourMode = 0;
        loadMonoPalette(e);
    } else {
        e.colourMode = 1;
        loadColourPalette(e);
    }
    return Step::EnterPageFromSkipTest;
}

}  // namespace tov
