/*
 * Checks how an index file is turned into columns and list lines, and which index files are
 * refused. The file tests write CODE15AI.TST from an IndexFile, then either read it directly or
 * add CODE15.TST and open the list "15A"; the line test skips the disk and builds its index in
 * memory. Where a list opens, its keys are queued beforehand and the last one ends it. The record
 * count in the index includes the data file's first record, so two entries go with a count of 3.
 */
#include "popup/pick_list_index.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "list_console.hpp"
#include "popup/pick_list.hpp"
#include "popup/pick_list_line.hpp"

namespace tov::testing {
namespace {

using console::characterKey;

// Index files the list cannot be drawn from: each is refused with a file error, which the
// error recovery handles as it handles a broken file.
struct BadIndex {
    // Becomes the end of the test's name, so GoogleTest needs it unique and without blanks or
    // punctuation.
    const char* name;
    IndexFile index;
};

// Starts from an index that fits the two entries of the data file, so that a refusal comes from
// the case's own change.
IndexFile with(void (*change)(IndexFile&)) {
    IndexFile index;
    index.recordCount = 3;
    change(index);
    return index;
}

class RefusedIndexFiles : public ::testing::TestWithParam<BadIndex> {};

TEST_P(RefusedIndexFiles, RaiseAFileErrorBeforeAnythingIsDrawn) {
    ListConsole pc;
    pc.writeFile("CODE15AI.TST", GetParam().index.text());
    pc.writeCodeData("CODE15.TST", {"CACANADA", "USUSA"}, 32);
    std::vector<std::string> results;
    EXPECT_THROW(runPickList(pc.engine, "15A", results, 10), console::DosError);
    // Row 1 is where the title goes; still blank, it shows that the refusal came before the
    // drawing.
    EXPECT_EQ(pc.rowText(1), std::string(80, ' '));
}

// An empty column is no reason for refusal by itself: ColumnsFollowEachOther reads widths 3, 0, 5,
// 2, while 0, 0 is refused here. Column numbers count from 1, so with two columns 0, 3 and 9 are
// out of range.
INSTANTIATE_TEST_SUITE_P(
    Nonsense, RefusedIndexFiles,
    ::testing::Values(
        BadIndex{"NoColumns", with([](IndexFile& i) { i.widths = {}; i.shown = {}; i.returned = {}; })},
        BadIndex{"TenColumns", with([](IndexFile& i) { i.widths = std::vector<int>(10, 2); })},
        BadIndex{"FiftyColumns", with([](IndexFile& i) { i.widths = std::vector<int>(50, 2); })},
        BadIndex{"NegativeWidth", with([](IndexFile& i) { i.widths = {2, -30}; })},
        BadIndex{"OnlyEmptyColumns", with([](IndexFile& i) { i.widths = {0, 0}; })},
        BadIndex{"HugeWidth", with([](IndexFile& i) { i.widths = {2, 2000000000}; })},
        BadIndex{"NoShownColumn", with([](IndexFile& i) { i.shown = {}; })},
        BadIndex{"ElevenShownColumns", with([](IndexFile& i) { i.shown = std::vector<int>(11, 1); })},
        BadIndex{"ShownColumnZero", with([](IndexFile& i) { i.shown = {0}; })},
        BadIndex{"ShownColumnBeyondTheColumns", with([](IndexFile& i) { i.shown = {2, 3}; })},
        BadIndex{"ElevenReturnedColumns", with([](IndexFile& i) { i.returned = std::vector<int>(11, 1); })},
        BadIndex{"ReturnedColumnBeyondTheColumns", with([](IndexFile& i) { i.returned = {1, 9}; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickListIndex, FileThatEndsBeforeItsJumpEntriesIsAFileError) {
    ListConsole pc;
    IndexFile index;
    std::string text = index.text();
    // The jump line is 36 zeros, 35 commas and CR LF, 73 characters; without the last 20, only 27
    // entries remain.
    text.resize(text.size() - 20);
    pc.writeFile("CODE15AI.TST", text);
    EXPECT_THROW(readPickListIndex(pc.console.files(), "CODE15AI.TST"), console::DosError);
}

TEST(PickListIndex, ColumnsFollowEachOther) {
    ListConsole pc;
    IndexFile index;
    index.widths = {3, 0, 5, 2};
    index.shown = {3, 3, 1};
    pc.writeFile("CODE15AI.TST", index.text());
    const PickListIndex read = readPickListIndex(pc.console.files(), "CODE15AI.TST");
    ASSERT_EQ(read.columns.size(), 4u);
    // Starts count from 1 and add up the widths before them: 1, 4, 4, 9, so the empty column 2
    // shares its start with column 3. The shown width is 5 + 5 + 3 = 13: a column shown twice
    // counts twice, and the blanks between columns do not count.
    EXPECT_EQ(read.columns[2].start, 4);
    EXPECT_EQ(read.columns[3].start, 9);
    EXPECT_EQ(read.recordLength(), 10);
    EXPECT_EQ(read.shownWidth(), 13);
    EXPECT_EQ(read.columnText("abcdefghij", 3), "defgh");
    EXPECT_EQ(read.columnText("abcdefghij", 2), "");
}

TEST(PickListIndex, ListWithoutEntriesOpensEmptyAndReturnsNothing) {
    // A count of 1 covers the count record alone and leaves no entries; 0 and -5 have to end the
    // same way, not in a negative number of lines.
    for (int recordCount : {1, 0, -5}) {
        SCOPED_TRACE(recordCount);
        ListConsole pc;
        IndexFile index;
        index.recordCount = recordCount;
        pc.writeFile("CODE15AI.TST", index.text());
        pc.writeCodeData("CODE15.TST", {}, 32);
        pc.type("\r");
        std::vector<std::string> results{"untouched"};
        EXPECT_EQ(runPickList(pc.engine, "15A", results, 10), 0);
        EXPECT_EQ(results, std::vector<std::string>{"untouched"});
        // The two frame lines, nothing between them.
        EXPECT_EQ(pc.colourAt(11, 22), pc.palette(editLineColour));
        EXPECT_EQ(pc.colourAt(12, 22), pc.palette(editLineColour));
        EXPECT_NE(pc.colourAt(13, 22), pc.palette(editLineColour));
    }
}

TEST(PickListIndex, LongTitleIsCutTo68Characters) {
    ListConsole pc;
    IndexFile index;
    index.title = std::string(68, 'T') + std::string(132, 'X');
    index.recordCount = 2;
    pc.writeFile("CODE15AI.TST", index.text());
    pc.writeCodeData("CODE15.TST", {"CACANADA"}, 32);
    pc.type("\x1b");
    std::vector<std::string> results;
    runPickList(pc.engine, "15A", results, 10);
    // The title starts at column INT(12 / 2) - 5 = 1, so 8 blanks, 68 characters and 8 blanks
    // would need 84 cells. The last four do not fit on row 1, hence the look at the start of row
    // 2.
    EXPECT_EQ(pc.rowText(1), std::string(8, ' ') + std::string(68, 'T') + std::string(4, ' '));
    EXPECT_EQ(pc.text(2, 1, 4), std::string(4, ' '));
    EXPECT_EQ(pc.rowText(2).find('X'), std::string::npos);
}

TEST(PickListIndex, DataFileShorterThanTheCountShowsBlankEntries) {
    ListConsole pc;
    IndexFile index;
    index.recordCount = 1001;
    // Z jumps to entry 1000, far behind the single entry written; Enter then returns its two
    // columns as blanks in their full widths, 2 and 30.
    index.jumps[26] = 1000;
    pc.writeFile("CODE15AI.TST", index.text());
    pc.writeCodeData("CODE15.TST", {"CACANADA"}, 32);
    pc.type("Z\r");
    std::vector<std::string> results;
    EXPECT_EQ(runPickList(pc.engine, "15A", results, 10), 2);
    EXPECT_EQ(results, (std::vector<std::string>{"  ", std::string(30, ' ')}));
}

// The line text of a record whose shown columns are the given widths.
std::string lineOf(std::vector<int> widths) {
    PickListIndex index;
    int start = 1;
    std::string record;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        index.columns.push_back({start, widths[c]});
        index.shownColumns.push_back(static_cast<int>(c) + 1);
        // A column is filled with its own letter, so the expected text shows where its characters
        // came from: widths 2 and 30 give "aa" and thirty times "b".
        record += std::string(static_cast<std::size_t>(widths[c]), static_cast<char>('a' + c));
        start += widths[c];
    }
    return pickListLineText(record, index);
}

// Only the last column gives way. With 40 and 33 the text is 40 + 2 + 33 = 75, so the closing
// blanks are dropped; with 40 and 32 it is 74 and the blanks still follow, 76 in all. With 60, 20,
// 10 the second column is not the last and stays whole, and after 84 characters nothing of the
// third is added.
TEST(PickListLine, LastColumnIsCutSoThatTheTextHolds75CharactersAtMost) {
    struct Case { std::vector<int> widths; std::string line; };
    const Case cases[] = {
        {{2, 30}, "aa  " + std::string(30, 'b') + "  "},
        {{40, 32}, std::string(40, 'a') + "  " + std::string(32, 'b') + "  "},      // 74 before the blanks
        {{40, 33}, std::string(40, 'a') + "  " + std::string(33, 'b')},             // reaches 75: cut, no blanks
        {{40, 50}, std::string(40, 'a') + "  " + std::string(33, 'b')},
        {{75}, std::string(75, 'a')},
        {{80}, std::string(75, 'a')},
        {{60, 20, 10}, std::string(60, 'a') + "  " + std::string(20, 'b') + "  "},  // already past 75
    };
    for (const Case& c : cases) EXPECT_EQ(lineOf(c.widths), c.line);
}

}  // namespace
}  // namespace tov::testing
