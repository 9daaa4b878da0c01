/*
 * Drives the list window by queued keys and checks where it lies, how it is drawn, how it moves
 * and what it hands back. The fixture writes a numbered list, runs it to its closing key and then
 * reads the screen, which still shows the window after the list has returned. Because the entries
 * carry their numbers in their names, a row's text tells which entry is on it, and the highlight
 * is found by its colour. Tests that need other columns write their own index file and call
 * runPickList themselves.
 */
#include "popup/pick_list.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "list_console.hpp"

namespace tov::testing {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

const console::Key kEnter = characterKey(console::ascii::Enter);
const console::Key kEscape = characterKey(console::ascii::Escape);

// A list of numbered entries: code "Knnnnnnn" (8) and name "ENTRY nnnnnnn" (13), shown name
// first. Its lines are 25 characters wide, so the window starts at column 27 and the text
// at column 29.
class PickListTest : public ::testing::Test {
protected:
    // The 25 characters of text and two margin blanks on either side take 29 columns, 27 to 55;
    // the text itself takes 29 to 53.
    static constexpr int kLeft = 27;
    static constexpr int kTextColumn = 29;

    // Writes both files of the list "40A". The record count is one above the number of entries
    // because it includes the data file's count record; 21 is the record length, 8 + 13.
    void makeList(int entries, JumpTable jumps = {}) {
        IndexFile index;
        index.title = "NUMBERED ENTRIES";
        index.recordCount = entries + 1;
        index.widths = {8, 13};
        index.shown = {2, 1};
        index.returned = {1, 2};
        index.jumps = jumps;
        pc.writeFile("CODE40AI.TST", index.text());
        pc.writeCodeData("CODE40.TST", numberedEntries(entries), 21);
    }

    // The keys have to be queued before the call, ending with one that closes the list. Clearing
    // the screen keeps the window of an earlier run from being read as part of this one.
    int run(int anchorRow = 10) {
        pc.console.screen().clear();
        return runPickList(pc.engine, "40A", results, anchorRow);
    }

    // The entry whose line is on this row, 0 for a row without one.
    int entryOnRow(int row) const {
        // Reads the width of the shown name: "ENTRY 0000012" gives 12. 0 can stand for no entry
        // because the numbering starts at 1.
        const std::string text = pc.text(row, kTextColumn, 13);
        return text.starts_with("ENTRY ") ? std::stoi(text.substr(6)) : 0;
    }
    // Collected from top to bottom, so front() and back() are the first and last visible lines.
    std::vector<int> entriesShown() const {
        std::vector<int> entries;
        for (int row = 1; row <= 25; ++row)
            if (int entry = entryOnRow(row)) entries.push_back(entry);
        return entries;
    }
    // Gives -1 unless exactly one row is highlighted, so a highlight left behind on the previous
    // line is noticed as well as a missing one.
    int highlightedEntry() const {
        const std::vector<int> rows = pc.highlightedRows(kTextColumn);
        return rows.size() == 1 ? entryOnRow(rows[0]) : -1;
    }

    ListConsole pc;
    // Still there after a list that ends without a choice, which shows that nothing was stored.
    std::vector<std::string> results{"untouched"};
};

TEST_F(PickListTest, WindowLiesBelowTheFieldUpToRow14AndAboveItFromRow15) {
    struct Case { int anchorRow; int topFrame; int bottomFrame; };
    // Fifty entries overfill all five windows, so their heights are the limits themselves: a field
    // on row 14 gets rows 16 to 22, seven lines, and one on row 15 gets rows 6 to 13, eight lines.
    makeList(50);
    for (const Case c : {Case{14, 15, 23}, Case{15, 5, 14}, Case{10, 11, 23}, Case{20, 5, 19}, Case{4, 5, 23}}) {
        SCOPED_TRACE(c.anchorRow);
        pc.press(kEscape);
        run(c.anchorRow);
        const std::vector<int> shown = entriesShown();
        // An assertion that stops the test, since back() below must not be called on an empty
        // vector.
        ASSERT_EQ(static_cast<int>(shown.size()), c.bottomFrame - c.topFrame - 1);
        EXPECT_EQ(entryOnRow(c.topFrame + 1), 1);
        EXPECT_EQ(entryOnRow(c.bottomFrame - 1), shown.back());
        for (int row : {c.topFrame, c.bottomFrame}) {
            EXPECT_EQ(pc.text(row, kLeft, 29), std::string(29, ' '));
            EXPECT_EQ(pc.colourAt(row, kLeft), pc.palette(editLineColour));
            EXPECT_EQ(pc.colourAt(row, kLeft + 28), pc.palette(editLineColour));
            EXPECT_NE(pc.colourAt(row, kLeft + 29), pc.palette(editLineColour));
        }
    }
}

TEST_F(PickListTest, DrawsTitleMarginsLineTextAndHighlight) {
    makeList(50);
    // Moves the highlight to row 13, so that row 12 shows the colours of an ordinary line.
    pc.press(extendedKey(scan::Down));
    pc.press(kEscape);
    run(10);
    // Title "NUMBERED ENTRIES" (16): from column INT(64 / 2) - 5 = 27, framed by 8 blanks.
    EXPECT_EQ(pc.text(1, 27, 32), "        NUMBERED ENTRIES        ");
    EXPECT_EQ(pc.colourAt(1, 27), pc.palette(editLineColour));
    // Each line: two margin blanks, the name, two blanks, the code, two blanks, two margin blanks.
    EXPECT_EQ(pc.text(12, kLeft, 29), "  ENTRY 0000001  K0000001    ");
    EXPECT_EQ(pc.colourAt(12, kLeft), pc.palette(editLineColour));
    EXPECT_EQ(pc.colourAt(12, kLeft + 1), pc.palette(editLineColour));
    EXPECT_EQ(pc.colourAt(12, kTextColumn), pc.palette(fieldColour));
    EXPECT_EQ(pc.colourAt(12, kTextColumn + 24), pc.palette(fieldColour));
    EXPECT_EQ(pc.colourAt(12, kTextColumn + 25), pc.palette(editLineColour));
    EXPECT_EQ(pc.colourAt(12, kTextColumn + 26), pc.palette(editLineColour));
    // Column 53 is the last of the text, so the highlight covers the closing blanks too.
    EXPECT_EQ(pc.colourAt(13, kTextColumn + 24), pc.palette(spareColour));
    EXPECT_EQ(highlightedEntry(), 2);
}

// Fifty entries under a field on row 10: eleven lines, entries 40 to 50 at the end.
struct MoveCase {
    const char* name;
    std::vector<console::Key> keys;
    // Both are entry numbers counted from 1: the one on the window's top line and the one
    // highlighted.
    int firstShown;
    int current;
};

class PickListMoves : public PickListTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PickListMoves, MovesThenClamps) {
    // Elements 1 to 26 belong to A to Z and 27 to 36 to the digits 0 to 9; the values are entry
    // numbers. 0 and 999 lie outside the list's 1 to 50 on purpose, for the clamping cases.
    JumpTable jumps{};
    jumps[1] = 0;       // A
    jumps[3] = 17;      // C
    jumps[5] = 999;     // E: beyond the list
    jumps[26] = 26;     // Z
    jumps[27] = 30;     // digit 0
    jumps[36] = 36;     // digit 9
    makeList(50, jumps);
    for (const console::Key& key : GetParam().keys) pc.press(key);
    // Esc closes the list without moving the highlight, so the screen shows where the keys before
    // it led.
    pc.press(kEscape);
    EXPECT_EQ(run(10), kPickListEscaped);
    const std::vector<int> shown = entriesShown();
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.front(), GetParam().firstShown);
    EXPECT_EQ(highlightedEntry(), GetParam().current);
}

const console::Key kDown = extendedKey(scan::Down), kUp = extendedKey(scan::Up);
const console::Key kPgDn = extendedKey(scan::PgDn), kPgUp = extendedKey(scan::PgUp);

std::vector<console::Key> times(int n, const console::Key& key) { return std::vector<console::Key>(n, key); }
std::vector<console::Key> then(std::vector<console::Key> a, const std::vector<console::Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Eleven lines of fifty entries put the last possible top line at 50 - 11 + 1 = 40. Four times
// PgDn moves the current entry 1, 12, 23, 34, 45; a window from 45 would run past the end, so it
// starts at 40 with 45 highlighted. A fifth PgDn would reach 56 and stops at 50. Eleven times Down
// reaches entry 12, one below the first window, so the top line becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, PickListMoves,
    ::testing::Values(
        MoveCase{"OpensAtTheFirstEntry", {}, 1, 1},
        MoveCase{"DownOnTheLastLineScrollsByOne", times(11, kDown), 2, 12},
        MoveCase{"RightMovesAsDown", times(2, extendedKey(scan::Right)), 1, 3},
        MoveCase{"UpOnTheFirstLineScrollsByOne", {kPgDn, kUp}, 11, 11},
        MoveCase{"LeftMovesAsUp", {kPgDn, extendedKey(scan::Left)}, 11, 11},
        MoveCase{"UpOnTheFirstEntryStays", {kUp}, 1, 1},
        MoveCase{"PgDnShowsTheNextWindow", {kPgDn}, 12, 12},
        MoveCase{"PgDnNearTheEndShowsTheLastEntries", times(4, kPgDn), 40, 45},
        MoveCase{"PgDnAtTheEndGoesToTheLastEntry", times(5, kPgDn), 40, 50},
        MoveCase{"PgUpAtTheTopStays", {kPgUp}, 1, 1},
        MoveCase{"PgUpGoesBackAWindow", {kPgDn, kPgDn, kPgUp}, 12, 12},
        MoveCase{"EndShowsTheLastEntries", {extendedKey(scan::End)}, 40, 50},
        MoveCase{"HomeGoesBackToTheStart", then(times(3, kPgDn), {extendedKey(scan::Home)}), 1, 1},
        MoveCase{"LetterJumpsToItsEntry", {characterKey('C')}, 17, 17},
        MoveCase{"LowercaseLetterJumpsAsCapital", {characterKey('c')}, 17, 17},
        MoveCase{"JumpEntryZeroGoesToTheFirstEntry", {kPgDn, characterKey('A')}, 1, 1},
        MoveCase{"JumpBeyondTheListGoesToTheLastEntry", {characterKey('E')}, 40, 50},
        MoveCase{"LetterZUsesJumpEntry26", {characterKey('Z')}, 26, 26},
        MoveCase{"DigitZeroUsesJumpEntry27", {characterKey('0')}, 30, 30},
        MoveCase{"DigitNineUsesJumpEntry36", {characterKey('9')}, 36, 36},
        MoveCase{"OtherKeysOnlyRedraw", {characterKey('*'), extendedKey(scan::F5), characterKey(' ')}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Three entries take rows 12 to 14, which brings the lower frame up from row 23 to row 15.
TEST_F(PickListTest, ShortListShrinksTheWindowAndEndHighlightsTheLastEntry) {
    makeList(3);
    pc.press(extendedKey(scan::End));
    pc.press(kEscape);
    run(10);
    EXPECT_EQ(entriesShown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(highlightedEntry(), 3);
    EXPECT_EQ(pc.colourAt(15, kLeft), pc.palette(editLineColour));   // lower frame right below
    EXPECT_EQ(pc.text(16, kLeft, 29), std::string(29, ' '));
    EXPECT_NE(pc.colourAt(16, kLeft), pc.palette(editLineColour));
}

TEST_F(PickListTest, EnterReturnsTheReturnedColumnsAtTheirFullWidth) {
    IndexFile index;
    index.recordCount = 4;
    index.widths = {2, 10, 6};
    index.shown = {2};
    // Returned columns need not be shown, may repeat and come back in this order. Down selects the
    // second record, so column 3 gives "dist" padded to its 6 characters, column 1 gives "MX", and
    // column 3 follows again; the old content of results is gone.
    index.returned = {3, 1, 3};
    pc.writeFile("CODE15AI.TST", index.text());
    pc.writeCodeData("CODE15.TST", {"CAcanada    ont", "MXmexico    dist", "USusa"}, 18);
    pc.press(kDown);
    pc.press(kEnter);
    EXPECT_EQ(runPickList(pc.engine, "15A", results, 10), 3);
    EXPECT_EQ(results, (std::vector<std::string>{"dist  ", "MX", "dist  "}));
}

TEST_F(PickListTest, EscAndHelpLeaveTheResultsAlone) {
    struct Case { console::Key key; int result; };
    makeList(5);
    for (const Case& c : {Case{kEscape, kPickListEscaped}, Case{extendedKey(scan::F1), kPickListHelp},
                          Case{characterKey(';'), kPickListHelp}}) {
        // Moves off the first entry, so a choice has been started when the list is left. The three
        // cases share one results vector, which must survive them all.
        pc.press(kDown);
        pc.press(c.key);
        EXPECT_EQ(run(), c.result);
        EXPECT_EQ(results, std::vector<std::string>{"untouched"});
    }
}

// "409" opens CODE409I.TST but reads its entries from CODE40.TST, so several index files can
// present the same data with other columns and titles.
TEST_F(PickListTest, ListCodeNamesTheIndexFileAndItsFirstTwoCharactersTheDataFile) {
    IndexFile index;
    index.title = "OTHER VIEW";
    index.recordCount = 3;
    index.widths = {8, 13};
    index.shown = {1};
    index.returned = {2};
    pc.writeFile("CODE409I.TST", index.text());
    pc.writeCodeData("CODE40.TST", numberedEntries(2), 21);
    pc.press(kEnter);
    EXPECT_EQ(runPickList(pc.engine, "409", results, 10), 1);
    EXPECT_EQ(results, std::vector<std::string>{"ENTRY 0000001"});
}

TEST_F(PickListTest, MissingFilesAreFileErrors) {
    // The inner catch checks the error number and throws again, because EXPECT_THROW has to see
    // the exception leave the block. The folder is still empty here, so the index file is missing
    // as well.
    EXPECT_THROW(
        {
            try {
                run();
            } catch (const console::DosError& error) {
                EXPECT_EQ(error.number(), console::dos::FileNotFound);
                throw;
            }
        },
        console::DosError);
    // The default index has a record count of 1, hence no entries; a missing data file is an error
    // even then.
    IndexFile index;
    pc.writeFile("CODE40AI.TST", index.text());
    EXPECT_THROW(run(), console::DosError);   // no CODE40.TST
}

}  // namespace
}  // namespace tov::testing
