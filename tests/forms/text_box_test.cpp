/*
 * Tests a framed text box through its keys, clicks and events, and through the cells it paints.
 * The fixture holds one box with a scroll bar, and its change handler counts the changes and keeps
 * the last one. Painting happens only when a test calls screenRow, so tests that look at cells
 * call it first.
 */
#include "forms/text_box.hpp"

#include <gtest/gtest.h>

#include "console/screen.hpp"
#include "forms/clipboard.hpp"
#include "forms/painter.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;

// A box of 12 x 5 cells at the screen's top-left: 9 columns and 3 rows of text beside its bar.
class TextBoxTest : public testing::Test {
protected:
    // Stands before the box because members are initialised in the order of their declaration and
    // the box is given this clipboard.
    Clipboard clipboard;
    TextBox box{"box", Rect{0, 0, 5, 12}, 0, console::Colour{15, 0}, clipboard, TextBox::Style{.scrollBar = true}};
    console::Screen screen;
    int changes = 0;
    TextChange last;

    void SetUp() override {
        box.onChange = [this](const TextChange& change) {
            ++changes;
            // Keeps a copy, so that a test can look at the change after the handler has returned.
            last = change;
        };
    }
    std::string screenRow(int row) {   // 0-based, the box's 12 columns
        Painter painter(screen);
        box.paint(painter, {0, 0}, true);
        return screen.text(row + 1, 1, 12);
    }
};

TEST_F(TextBoxTest, EveryChangeRaisesTheChangeEventAndNothingElseDoes) {
    box.setText("abc");
    // Loading the text counts as one change. The move, the mark, the copy with Ctrl+C (3) and Ins
    // add none; x, Backspace and the paste with Ctrl+V (22) add one each, which makes 4.
    EXPECT_EQ(changes, 1);
    for (const auto& key : {extendedKey(console::scan::Right), extendedKey(console::scan::ShiftLeft),
                            characterKey(3), extendedKey(console::scan::Ins)})
        box.keyDown(key);
    EXPECT_EQ(changes, 1);
    box.keyDown(characterKey('x'));
    box.keyDown(characterKey('\b'));
    box.keyDown(characterKey(22));
    EXPECT_EQ(changes, 4);
}

TEST_F(TextBoxTest, TheChangeEventSaysWhatChanged) {
    box.setText("abc");
    // setText leaves the cursor at 0, so Right takes it to 1 and Shift+Right marks the "b" from 1
    // to 2.
    box.keyDown(extendedKey(console::scan::Right));
    box.keyDown(extendedKey(console::scan::ShiftRight));
    box.keyDown(characterKey('x'));   // over the marked "b"
    EXPECT_EQ(last.at, 1u);
    EXPECT_EQ(last.removed, "b");
    EXPECT_EQ(last.inserted, "x");
    box.keyDown(characterKey('\b'));
    EXPECT_EQ(last.removed, "x");
    EXPECT_EQ(last.inserted, "");
    box.setText("new");
    EXPECT_EQ(last.at, 0u);
    // Typing x over "b" and then deleting it has left "ac", which the new text replaces whole from
    // position 0.
    EXPECT_EQ(last.removed, "ac");
    EXPECT_EQ(last.inserted, "new");
}

TEST_F(TextBoxTest, KeyDownComesFirstForEveryKey) {
    std::string seen;
    box.onKeyDown = [&](const console::Key& key) { seen += key; };
    box.keyDown(characterKey('a'));
    box.keyDown(extendedKey(console::scan::F1));
    EXPECT_EQ(seen, std::string("a") + extendedKey(console::scan::F1));
}

TEST_F(TextBoxTest, ShowsWrappedRowsInsideItsFrameWithTheScrollBar) {
    box.setText("one two three\r\nfour");
    EXPECT_EQ(screenRow(0), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    // Twelve cells: the frame, nine columns of text, the bar and the frame again.
    EXPECT_EQ(screenRow(1), "\xB3one two  \x18\xB3");
    EXPECT_EQ(screenRow(2), "\xB3three    \xDB\xB3");
    // The literal is split because f is a hex digit: "\xB3four" would read the f as part of the
    // escape.
    EXPECT_EQ(screenRow(3), "\xB3" "four     \x19\xB3");
}

TEST_F(TextBoxTest, ScrollsToKeepTheCursorInSight) {
    box.setText("1\r\n2\r\n3\r\n4\r\n5");
    box.keyDown(extendedKey(console::scan::CtrlEnd));
    // Five rows in a window of three leave row 2 at the top. The cursor stands after the "5" on
    // row 4, which is cell row 4 - 2 + 1 = 3 and column 1 + 1 = 2, with 1 for the frame.
    EXPECT_EQ(box.topRow(), 2u);
    EXPECT_EQ(screenRow(1).substr(1, 1), "3");
    EXPECT_EQ(box.cursorCell({0, 0}), (Point{3, 2}));
    box.keyDown(extendedKey(console::scan::CtrlHome));
    EXPECT_EQ(box.topRow(), 0u);
}

TEST_F(TextBoxTest, AClickPlacesTheCursorAndTheBarScrolls) {
    box.setText("one two three\r\nfour");
    box.click({2, 3});   // "three", column 2
    // "three" starts at 8, and cell column 3 less the frame is 2, which makes 10.
    EXPECT_EQ(box.editor().cursor(), 10u);
    box.click({1, 8});   // past the end of a wrapped row
    // Position 8 already belongs to the next row, so the last place on this one is 7.
    EXPECT_EQ(box.editor().cursor(), 7u);
    box.click({3, 10});  // the bar's down arrow
    // The arrow takes the cursor down a row from column 7; "three" has only five letters, so it
    // stops at 8 + 5 = 13.
    EXPECT_EQ(box.editor().cursor(), 13u);
}

TEST_F(TextBoxTest, WordsTheSpellingDoesNotKnowShowInAColourOfTheirOwn) {
    box.isKnownWord = [](std::string_view word) { return word != "Teh"; };
    box.setText("Teh fox");
    // Called for its painting only; the text it returns is not needed.
    screenRow(1);
    // cell() counts from 1, so row 2, column 2 is the first letter inside the frame.
    EXPECT_EQ(screen.cell(2, 2).colour, (console::Colour{12, 0}));
    EXPECT_EQ(screen.cell(2, 4).colour, (console::Colour{12, 0}));
    EXPECT_EQ(screen.cell(2, 5).colour, (console::Colour{15, 0}));   // the blank
    EXPECT_EQ(screen.cell(2, 6).colour, (console::Colour{15, 0}));
}

TEST_F(TextBoxTest, AReplacedSelectionIsOneStepBack) {
    box.setText("Teh fox");
    box.select(0, 3);
    box.replaceSelection("The");
    EXPECT_EQ(box.text(), "The fox");
    EXPECT_EQ(last.removed, "Teh");
    // Ctrl+Z (26) must bring back the old text and its mark with a single key.
    box.keyDown(characterKey(26));
    EXPECT_EQ(box.text(), "Teh fox");
    EXPECT_EQ(box.editor().selection(), (std::pair<std::size_t, std::size_t>{0, 3}));
}

TEST_F(TextBoxTest, MarkedTextShowsInverted) {
    box.setText("abc");
    box.keyDown(extendedKey(console::scan::ShiftRight));
    screenRow(1);
    // Marked text gets {0, 7}, which is not an exact swap of the box's {15, 0}.
    EXPECT_EQ(screen.cell(2, 2).colour, (console::Colour{0, 7}));
    EXPECT_EQ(screen.cell(2, 3).colour, (console::Colour{15, 0}));
}

}  // namespace
}  // namespace tov::forms
