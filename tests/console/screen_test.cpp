/*
 * Checks the 25 by 80 text screen: where written text lands, which colour it takes, where the
 * cursor ends up and when the version number moves. Rows and columns count from 1. Each test
 * starts from a new Screen, and the cursor left by one call is where the next write or writeLine
 * goes on.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

namespace tov::console {
namespace {

TEST(Screen, WritesAtTheCursorInTheCurrentColour) {
    Screen screen;
    screen.setColour({14, 1});
    screen.writeAt(3, 10, "Hi");
    EXPECT_EQ(screen.text(3, 10, 2), "Hi");
    EXPECT_EQ(screen.cell(3, 11).colour, (Colour{14, 1}));
    EXPECT_EQ(screen.cell(3, 12).colour, (Colour{7, 0}));
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 12);
}

TEST(Screen, TextPastColumn80GoesOnAtTheNextRow) {
    Screen screen;
    screen.writeAt(5, 79, "abcd");
    EXPECT_EQ(screen.text(5, 79, 2), "ab");
    EXPECT_EQ(screen.text(6, 1, 2), "cd");
}

TEST(Screen, ALongTextFillsRowAfterRow) {
    Screen screen;
    std::string text;
    for (int k = 0; k < 200; ++k) text += static_cast<char>('a' + k % 26);
    screen.writeAt(3, 41, text);   // 40 cells of row 3, all of rows 4 and 5
    EXPECT_EQ(screen.text(3, 41, 40), text.substr(0, 40));
    EXPECT_EQ(screen.rowText(4), text.substr(40, 80));
    EXPECT_EQ(screen.rowText(5), text.substr(120, 80));
    EXPECT_EQ(screen.cursorRow(), 5);
    // Filling the last cell leaves the cursor on column 80. The move down waits for the next
    // character, which is why z lands at (6, 1).
    EXPECT_EQ(screen.cursorColumn(), 80);
    screen.write("z");
    EXPECT_EQ(screen.text(6, 1, 2), "z ");
}

TEST(Screen, NothingBelowRow25) {
    Screen screen;
    // x and y take columns 79 and 80; z has no cell left and is dropped.
    screen.writeAt(25, 79, "xyz");
    EXPECT_EQ(screen.text(25, 79, 2), "xy");
    EXPECT_EQ(screen.text(1, 1, 1), " ");   // no scrolling, no wrap to the top
    screen.writeLine("");
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(Screen, LineEndAfterAFullRowMovesDownOnce) {
    Screen screen;
    screen.locate(4, 1);
    // The 80 characters fill row 4 and the line end makes the one move to row 5. If filling the
    // row moved down as well, the cursor would end on row 6.
    screen.writeLine(std::string(80, '='));
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.writeLine("next");
    EXPECT_EQ(screen.text(5, 1, 4), "next");
    EXPECT_EQ(screen.cursorRow(), 6);
}

TEST(Screen, LocateClampsAndClearFillsWithTheColour) {
    Screen screen;
    // Row 0 is raised to 1 and column 200 lowered to 80, whereas cell throws for a row outside the
    // screen.
    screen.locate(0, 200);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 80);
    screen.writeAt(10, 10, "x");
    screen.setColour({0, 7});
    screen.clear();
    EXPECT_EQ(screen.rowText(10), std::string(80, ' '));
    EXPECT_EQ(screen.cell(25, 80).colour, (Colour{0, 7}));
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_THROW(screen.cell(26, 1), std::out_of_range);
}

TEST(Screen, VersionMovesOnEveryChangeOnly) {
    Screen screen;
    auto version = screen.version();
    // A new current colour alters no cell until something is written, so the version stays.
    screen.setColour({1, 0});
    EXPECT_EQ(screen.version(), version);
    screen.locate(1, 1);   // already there
    EXPECT_EQ(screen.version(), version);
    screen.write("a");
    EXPECT_GT(screen.version(), version);
    version = screen.version();
    screen.locate(2, 2);
    EXPECT_GT(screen.version(), version);
}

TEST(Screen, KeepsEveryByteAsCp437) {
    Screen screen;
    // The bytes must come back as values from 0 to 255: held as a signed char, 0xC9 would compare
    // as -55.
    screen.write("\xc9\x01\xff");
    EXPECT_EQ(screen.cell(1, 1).character, 0xC9);
    EXPECT_EQ(screen.cell(1, 2).character, 0x01);
    EXPECT_EQ(screen.cell(1, 3).character, 0xFF);
}

}  // namespace
}  // namespace tov::console
