// How the DOS colours look on a monochrome terminal: every pair the programs use to tell a
// highlighted line or a lit button from its neighbours must look different there.
#include "console/terminal_look.hpp"

#include <gtest/gtest.h>

namespace tov::console {
namespace {

attr_t mono(Colour colour, attr_t reverse = A_REVERSE) { return lookOf(colour, ColourDepth::Monochrome, reverse).attributes; }

TEST(MonochromeLook, AsTheAdapterShowsIt) {
    struct Case { Colour colour; attr_t shown; };
    const Case cases[] = {
        {{7, 0}, A_NORMAL},      {{15, 0}, A_BOLD},          {{1, 0}, A_UNDERLINE},
        {{9, 0}, A_BOLD | A_UNDERLINE}, {{0, 0}, A_INVIS},   {{0, 7}, A_REVERSE},
        {{15, 7}, A_REVERSE},    {{1, 3}, A_REVERSE},        {{1, 2}, A_REVERSE},
        {{15, 1}, A_BOLD},       {{7, 4}, A_NORMAL},         {{1, 5}, A_UNDERLINE},
        {{0, 4}, A_NORMAL},      {{7 | kBlink, 0}, A_NORMAL | A_BLINK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mono(c.colour), c.shown) << int(c.colour.foreground) << "/" << int(c.colour.background);
}

TEST(MonochromeLook, LitAndUnlitDiffer) {
    // The essay's message box: the lit button on blue, the others grey; its menus: the chosen
    // item white on black in a grey bar; the application's colour palette: a field and the
    // highlighted pick-list line.
    const std::pair<Colour, Colour> pairs[] = {{{15, 1}, {0, 7}}, {{15, 0}, {0, 7}}, {{1, 5}, {1, 3}}};
    for (const auto& [lit, unlit] : pairs) EXPECT_NE(mono(lit), mono(unlit));
}

TEST(MonochromeLook, BoldAndUnderlineWhereTheTerminalHasNoReverse) {
    EXPECT_EQ(reverseAttributes(A_REVERSE | A_BOLD | A_UNDERLINE), A_REVERSE);
    EXPECT_EQ(reverseAttributes(A_BOLD | A_UNDERLINE), A_BOLD | A_UNDERLINE);
    EXPECT_EQ(mono({0, 7}, reverseAttributes(A_BOLD | A_UNDERLINE)), A_BOLD | A_UNDERLINE);
    EXPECT_NE(mono({0, 7}, reverseAttributes(A_BOLD | A_UNDERLINE)), mono({7, 0}));
}

TEST(ColourLook, EightColoursShowBrightAsBold) {
    EXPECT_EQ(lookOf({15, 1}, ColourDepth::Eight).attributes, A_BOLD);
    EXPECT_EQ(lookOf({7, 1}, ColourDepth::Eight).pair, lookOf({15, 1}, ColourDepth::Eight).pair);
    EXPECT_NE(lookOf({15, 1}, ColourDepth::Sixteen).pair, lookOf({7, 1}, ColourDepth::Sixteen).pair);
}

}  // namespace
}  // namespace tov::console
