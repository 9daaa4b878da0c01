#include "console/terminal_look.hpp"

namespace tov::console {

namespace {

constexpr int kPlainForeground = 7;   // light grey on black is pair 0, the terminal's default pair

short pairNumber(int foreground, int background) {
    return static_cast<short>((foreground ^ kPlainForeground) * 8 + background);
}

// Green, cyan, brown and grey are the light backgrounds; blue, red and magenta pass for black.
bool isLightBackground(int background) { return background == 2 || background == 3 || background == 6 || background == 7; }

// A monochrome adapter shows underline for blue, bright for 8-15 and reverse for a light
// background: a bright button on blue stands out from the grey box around it.
attr_t monochromeAttributes(int foreground, int background, attr_t reverse) {
    if (isLightBackground(background)) return reverse;
    attr_t attributes = foreground >= 8 ? A_BOLD : A_NORMAL;
    if ((foreground & 7) == 1) attributes |= A_UNDERLINE;
    if ((foreground & 7) == 0 && background == 0) attributes |= A_INVIS;
    return attributes;
}

}  // namespace

int ansiColour(int dosColour) {
    static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[dosColour & 7] + (dosColour & 8);
}

TerminalLook lookOf(Colour colour, ColourDepth depth, attr_t reverse) {
    const int foreground = colour.foreground & 15;
    const int background = colour.background & 7;
    const attr_t blink = (colour.foreground & kBlink) ? A_BLINK : A_NORMAL;
    switch (depth) {
        case ColourDepth::Monochrome: return {0, monochromeAttributes(foreground, background, reverse) | blink};
        case ColourDepth::Eight:
            return {pairNumber(foreground & 7, background), (foreground >= 8 ? A_BOLD : A_NORMAL) | blink};
        case ColourDepth::Sixteen: return {pairNumber(foreground, background), blink};
    }
    return {};
}

attr_t reverseAttributes(attr_t offered) { return (offered & A_REVERSE) ? A_REVERSE : A_BOLD | A_UNDERLINE; }

void prepareColourPairs(ColourDepth depth) {
    if (depth == ColourDepth::Monochrome) return;
    assume_default_colors(ansiColour(kPlainForeground), ansiColour(0));
    const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
    for (int foreground = 0; foreground < foregrounds; ++foreground)
        for (int background = 0; background < 8; ++background)
            if (const short pair = pairNumber(foreground, background); pair != 0)
                init_pair(pair, static_cast<short>(ansiColour(foreground)), static_cast<short>(ansiColour(background)));
}

}  // namespace tov::console
