// The page painter: banner, screen text in its colours, brackets, and rows 1 and 2.
#include "engine/display.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

TEST_F(EngineScenario, PageOneIsPaintedWithItsBannerAndText) {
    run();
    EXPECT_EQ(h.row(3), std::string(68, '_') + " SCREEN  1  " );
    EXPECT_EQ(h.text(4, 27, 27), "TEST UNIVERSITY APPLICATION");
    EXPECT_EQ(h.colourAt(4, 27), h.paletteColour(textColour3)) << "colour code 3";
    EXPECT_EQ(h.colourAt(5, 2), h.paletteColour(messageColour)) << "colour code 6";
    EXPECT_EQ(h.text(5, 12, 22), "[" + std::string(20, ' ') + "]");
    EXPECT_EQ(h.colourAt(6, 17), h.paletteColour(fieldColour));
    EXPECT_EQ(h.row(1), std::string(80, ' '));
    EXPECT_EQ(h.colourAt(1, 79), h.paletteColour(editLineColour));
    EXPECT_EQ(h.colourAt(1, 80), h.paletteColour(normalColour)) << "the typing line is 79 wide";
    EXPECT_EQ(h.colourAt(2, 1), h.paletteColour(messageColour));
    EXPECT_EQ(e().pageShown, 1);
}

TEST_F(EngineScenario, ScreenLineWithoutColourCodeKeepsTheColourInForce) {
    run();
    // Record 3 of the page is " LAST NAME"'s neighbour "FIRST": blank its colour code.
    e().pageScreenLines[2][79] = ' ';
    paintPage(e());
    const FieldDefinition first = def(field::firstName);
    EXPECT_EQ(h.colourAt(first.row, first.column - 6), h.paletteColour(messageColour));
}

TEST_F(EngineScenario, BannerOfATwoDigitPageFillsTheRow) {
    run();
    e().currentPage = 12;
    locate(e(), 3, 1);
    drawBanner(e());
    EXPECT_EQ(h.row(3), std::string(68, '_') + " SCREEN  12 ");
    EXPECT_EQ(h.row(4).substr(0, 5), std::string(5, ' ')) << "nothing wraps onto row 4";
}

TEST_F(EngineScenario, CheckingIndicatorOnEveryPagePaintedDuringAPass) {
    run();
    e().entryMode = "CHECK";
    paintPage(e());
    EXPECT_EQ(h.text(3, 65, 11), "CHECKING   ");
    EXPECT_EQ(h.colourAt(3, 65), h.paletteColour(checkingColour));
    EXPECT_EQ(h.colourAt(3, 64), h.paletteColour(normalColour));
    eraseCheckingIndicator(e());
    EXPECT_EQ(h.text(3, 65, 8), std::string(8, ' '));
}

TEST_F(EngineScenario, ComposedMessageGoesThroughSlotZero) {
    run();
    showComposedMessage(e(), "REINSERT YOUR TEST PROGRAM DISKETTE FLOPPY DISK");
    EXPECT_EQ(h.row(2).substr(0, 47), "REINSERT YOUR TEST PROGRAM DISKETTE FLOPPY DISK");
    EXPECT_EQ(e().messages[0].size(), 80u);
}

TEST_F(EngineScenario, ClearTypingWritesAsManyBlanksAsWereTyped) {
    h.type("ABCDEFGH");
    run();
    setColour(e(), normalColour);
    clearTypingAndShowMessage(e(), 133);
    EXPECT_EQ(h.text(1, 1, 8), std::string(8, ' '));
    EXPECT_EQ(h.colourAt(1, 8), h.paletteColour(editLineColour));
    EXPECT_EQ(h.row(2).substr(0, 12), "TYPE THE PAG");
}

}  // namespace
}  // namespace tov::testing
