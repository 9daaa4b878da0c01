/*
 * Drives chooseFromList with keys given beforehand and checks the value it returns and the screen
 * it leaves behind. The keys have to come before choose(), and the last of them must end the list,
 * because the call returns only then. The helpers read item numbers and the highlight back from
 * the screen, so the tests compare what a user would see. The last test checks directoryLine,
 * which builds the items, by itself.
 */
#include "popup/choose_from_list.hpp"

#include <gtest/gtest.h>

#include "list_console.hpp"
#include "popup/page_directory.hpp"

namespace tov::testing {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

// The page directory's window: lines of 52 characters under row 4, so frame lines on rows
// 5 and 22 from column 14 to 69 and the line text from column 16.
class ChooseFromListTest : public ::testing::Test {
protected:
    static constexpr int kTextColumn = 16;

    // Tests call this several times on one screen, so it is cleared first: rows left from an
    // earlier, longer window would otherwise be read as items. Items are numbered from 1, so the
    // number on a row is the item's place in the list.
    int choose(int itemCount, int startItem) {
        items.clear();
        for (int p = 1; p <= itemCount; ++p) items.push_back(directoryLine(p, "PAGE " + std::to_string(p)));
        pc.console.screen().clear();
        return chooseFromList(pc.engine, items, 52, itemCount, 4, startItem);
    }

    // Three columns are the width directoryLine gives the number. Frame rows are blank there and
    // count as 0, no item.
    int itemOnRow(int row) const {
        const std::string text = pc.text(row, kTextColumn, 3);
        return text.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(text);
    }
    std::vector<int> itemsShown() const {
        std::vector<int> shown;
        for (int row = 1; row <= 25; ++row)
            if (int item = itemOnRow(row)) shown.push_back(item);
        return shown;
    }
    // Gives -1 unless exactly one row is highlighted, so an old highlight left standing fails the
    // test as well.
    int highlightedItem() const {
        const std::vector<int> rows = pc.highlightedRows(kTextColumn);
        return rows.size() == 1 ? itemOnRow(rows[0]) : -1;
    }

    ListConsole pc;
    std::vector<std::string> items;
};

std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// With 20 items and 16 rows the first item shown can be at most 20 - 16 + 1 = 5. Starts 12 and 13
// lie on either side of the switch from the top of the list to that limit.
TEST_F(ChooseFromListTest, OpensWithTheStartItemNearTheMiddleOnceTheListIsLong) {
    struct Case { int startItem; int firstShown; };
    for (const Case c : {Case{15, 5}, Case{13, 5}, Case{12, 1}, Case{3, 1}, Case{20, 5}}) {
        SCOPED_TRACE(c.startItem);
        pc.type("\x1b");
        EXPECT_EQ(choose(20, c.startItem), kListEscaped);
        EXPECT_EQ(itemsShown(), range(c.firstShown, c.firstShown + 15));
        EXPECT_EQ(highlightedItem(), c.startItem);
    }
}

TEST_F(ChooseFromListTest, WindowUnderRow4HoldsSixteenLinesOrAsManyAsThereAreItems) {
    pc.type("\x1b");
    choose(20, 1);
    // Sixteen lines fill rows 6 to 21 between the frame rows. The width of 56 is 52 characters of
    // text and two frame columns on each side, so column 70 is already outside.
    for (int row : {5, 22}) {
        EXPECT_EQ(pc.text(row, 14, 56), std::string(56, ' '));
        EXPECT_EQ(pc.colourAt(row, 14), pc.palette(editLineColour));
        EXPECT_EQ(pc.colourAt(row, 69), pc.palette(editLineColour));
        EXPECT_NE(pc.colourAt(row, 70), pc.palette(editLineColour));
    }
    EXPECT_EQ(pc.text(6, 14, 56), "    1 ...... PAGE 1" + std::string(37, ' '));
    EXPECT_EQ(pc.colourAt(6, 15), pc.palette(editLineColour));
    // The highlight covers the full text width, columns 16 to 67, even though "PAGE 1" ends long
    // before.
    EXPECT_EQ(pc.colourAt(6, 16), pc.palette(spareColour));
    EXPECT_EQ(pc.colourAt(6, 67), pc.palette(spareColour));
    EXPECT_EQ(pc.colourAt(7, 67), pc.palette(fieldColour));
    EXPECT_EQ(pc.colourAt(6, 68), pc.palette(editLineColour));

    pc.type("\x1b");
    // Seven items take rows 6 to 12, which puts the lower frame on row 13 and leaves row 14
    // untouched.
    choose(7, 7);
    EXPECT_EQ(itemsShown(), range(1, 7));
    EXPECT_EQ(pc.colourAt(13, 14), pc.palette(editLineColour));   // lower frame
    EXPECT_NE(pc.colourAt(14, 14), pc.palette(editLineColour));
}

TEST_F(ChooseFromListTest, LettersAndDigitsGoToFixedItems) {
    // Starting at 15 the window shows 5 to 20 and moves only when the new item is out of view: 'C'
    // goes to item 2, which becomes the top line, while '9' leaves the window at 5.
    struct Case { char key; int firstShown; int current; };
    for (const Case c : {Case{'A', 1, 1}, Case{'b', 1, 1}, Case{'C', 2, 2}, Case{'0', 1, 1}, Case{'5', 5, 5},
                         Case{'Z', 5, 20}, Case{'9', 5, 9}}) {
        SCOPED_TRACE(c.key);
        pc.press(characterKey(c.key));
        pc.type("\x1b");
        choose(20, 15);
        EXPECT_EQ(itemsShown().front(), c.firstShown);
        EXPECT_EQ(highlightedItem(), c.current);
    }
}

TEST_F(ChooseFromListTest, MovesAndClampsInTheirOwnOrder) {
    struct Case { std::vector<console::Key> keys; int firstShown; int current; };
    // All cases start from item 15. Right steps on like Down, 15 to 17 for the two together; Left
    // on item 1 stays there, so the Down after it gives 2.
    const Case cases[] = {
        {{extendedKey(scan::Up)}, 5, 14},
        {{extendedKey(scan::End)}, 5, 20},
        {{extendedKey(scan::Home)}, 1, 1},
        {{extendedKey(scan::PgDn)}, 5, 20},
        {{extendedKey(scan::PgUp)}, 1, 1},
        {{extendedKey(scan::Down), extendedKey(scan::Right)}, 5, 17},
        {{extendedKey(scan::Home), extendedKey(scan::Left), extendedKey(scan::Down)}, 1, 2},
    };
    for (const Case& c : cases) {
        for (const console::Key& key : c.keys) pc.press(key);
        pc.type("\x1b");
        choose(20, 15);
        EXPECT_EQ(itemsShown().front(), c.firstShown);
        EXPECT_EQ(highlightedItem(), c.current);
    }
}

TEST_F(ChooseFromListTest, EnterEscAndHelpEndTheList) {
    struct Case { console::Key key; int result; };
    for (const Case& c : {Case{characterKey('\r'), 16}, Case{characterKey('\x1b'), kListEscaped},
                          Case{extendedKey(scan::F1), kListHelp}, Case{characterKey(';'), kListHelp}}) {
        // Moving to 16 first shows that Enter returns the current item and not the start item, 15.
        pc.press(extendedKey(scan::Down));
        pc.press(c.key);
        EXPECT_EQ(choose(20, 15), c.result);
    }
}

TEST_F(ChooseFromListTest, KeepsPollingWhileNoKeyArrives) {
    // The list has to stay open through the pause and still take the keys that come after it.
    pc.backend.pause(2.0);
    pc.type("7\r");
    EXPECT_EQ(choose(20, 15), 7);
}

TEST(DirectoryLine, NumbersLineUpInThreeColumns) {
    EXPECT_EQ(directoryLine(7, "ACADEMIC RECORD"), "  7 ...... ACADEMIC RECORD");
    EXPECT_EQ(directoryLine(12, "ESSAY"), " 12 ...... ESSAY");
    EXPECT_EQ(directoryLine(30, ""), " 30 ...... ");
    // The number and dots take 3 + 1 + 6 + 1 = 11 characters, so a title cut at 41 just fills the
    // window's line of 52.
    EXPECT_EQ(directoryLine(3, std::string(41, 'A') + "CUT OFF"), "  3 ...... " + std::string(41, 'A'));
}

}  // namespace
}  // namespace tov::testing
