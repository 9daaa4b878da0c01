// The page painter: banner, screen text in its colours, brackets, and rows 1 and 2.
#include <algorithm>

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

// A saved answer far longer than its field (a damaged or hand-made APP95) shows cut to the
// field: on the page, in the active colour, and in F2's edit line on row 1.
TEST(EngineDisplay, AnAnswerLongerThanItsFieldShowsCutToIt) {
    EngineHarness h(basicFixture());
    std::string saved = std::string(5000, 'W') + "\r\n";
    for (int line = 2; line <= 396; ++line) saved += "\r\n";
    writeFile(h.driveA(), "APP95.TST", saved);
    h.press(keys::Tab);
    h.press(keys::Backspace);   // back to field 1: it is drawn in the active colour again
    h.press(keys::F2);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump();
    const FieldDefinition last = fieldDef(h.engine(), field::lastName);
    EXPECT_EQ(h.text(last.row, last.column, last.length + 2), "[" + std::string(static_cast<std::size_t>(last.length), 'W') + "]")
        << h.screenDump();
    int covered = 0;
    for (int row = 2; row <= 25; ++row) {
        const std::string shown = h.row(row);
        covered += static_cast<int>(std::count(shown.begin(), shown.end(), 'W'));
    }
    EXPECT_EQ(covered, last.length) << h.screenDump();
    EXPECT_EQ(h.engine().answers[field::lastName].size(), 5000u) << "the answer itself is kept whole";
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
    e().entryMode = EntryMode::Checking;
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
