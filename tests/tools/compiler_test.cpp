// The compiler's output formats, and its refusal of sources that cannot give a valid data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"

namespace tov::datatool::testing {
namespace {

namespace fs = std::filesystem;

TEST(Compiler, WritesTheFixedRecordsAndCountsOfTheEngine) {
    ScratchDir out;
    // The returned list can hold notes as well as faults, so an empty one rules out both.
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    EXPECT_EQ(readBytes(out / "STATS.TST"), "2\r\n6\r\n1,5,1,5\r\n6,6,6,6\r\n");
    EXPECT_EQ(readBytes(out / "SKIP.TST"), "000000\r\n110005\r\n");  // page 2 skipped while AGREE is empty
    EXPECT_EQ(readBytes(out / "INFO"), "\"MINI TEST\"\r\n\"TST\"\r\n0\r\n0\r\n1\r\n2\r\n");
    std::string entry = readBytes(out / "ENTRY.TST");
    // Six fields and one header record of 32 bytes, so field n starts at byte n * 32.
    ASSERT_EQ(entry.size(), 7u * 32);
    // AGREE: row 6, "[" in column 40, one character, prompt 55, up to FIRST (the nearest field above),
    // down wraps to the page's first field, jump to field 1 with rule 1, type 00, optional, topic 1.
    EXPECT_EQ(entry.substr(5 * 32, 32), "06400105500020001000110099900001");
    std::string messages = readBytes(out / "MESSAGES.TST");
    // Record 1 holds the highest message number, 55, so message n starts at byte n * 80 and the
    // file has 56 records.
    ASSERT_EQ(messages.size(), 56u * 80);
    EXPECT_EQ(messages.substr(0, 3), "55 ");
    EXPECT_EQ(messages.substr(52 * 80, 10), "FIRST NAME");
    // Code table: record 1 holds the count, entries sorted by code.
    EXPECT_EQ(readBytes(out / "CODE15.TST"), "3               CACANADA        MXMEXICO        USUNITED STATES ");
    EXPECT_EQ(readBytes(out / "HELPSTAT.TST").substr(0, 8), "00010002");
    EXPECT_EQ(readBytes(out / "PRINT1.TST"), "NAME: @&0001  @&00002 \r\nEND FILE\r\n");  // names keep their width
    std::string map = readBytes(out / "MAPUNIV.TST");
    EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 971);
}

// The row of letters has 26 entries: three 1s for A to C, ten 2s for D to M and thirteen 3s for N
// to Z. A letter without a code of its own goes to the next code in order, so D lands on MX.
TEST(Compiler, IndexFileListsColumnsAndJumpEntries) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    // Letters A-C jump to CA (1), D-M to MX (2), N-U to US (3), later letters and digits to the last.
    EXPECT_EQ(readBytes(out / "CODE150I.TST"),
              "\"COUNTRY\"\r\n4\r\n2,2,14\r\n2,1,2\r\n1,1\r\n"
              "1,1,1,2,2,2,2,2,2,2,2,2,2,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n1,1,1,1,1,1,1,1,1,1\r\n");
}

struct Refusal {
    const char* fault;
    std::string file, find, replace;
    std::string expectedFile;
    int line;
    std::string words;
};

class RefusedSource : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSource, NamesFileAndLineAndWritesNothing) {
    const Refusal& refusal = GetParam();
    ScratchDir source, out;
    copyFolder(miniSource(), source.path());
    std::string text = readBytes(source / refusal.file);
    auto at = text.find(refusal.find);
    // Stops the case when the fixture no longer holds the text, since there would be no place to
    // put the fault in.
    ASSERT_NE(at, std::string::npos) << refusal.find;
    writeBytes(source / refusal.file, text.replace(at, refusal.find.size(), refusal.replace));
    // The target is a folder that does not exist yet, so the last check can tell that not even the
    // folder was made.
    Problems problems = compileDataSet(source.path(), out / "data");
    bool found = false;
    std::string all;
    for (const auto& problem : problems) {
        all += describe(problem) + "\n";
        // One matching problem is enough, because a single edit may bring further problems with
        // it. File and line must match exactly, the message only has to contain the words.
        found |= problem.file == refusal.expectedFile && problem.line == refusal.line &&
                 problem.message.find(refusal.words) != std::string::npos;
    }
    EXPECT_TRUE(found) << refusal.fault << ", got:\n" << all;
    EXPECT_FALSE(fs::exists(out / "data"));
}

// The limits are passed by real widths: "MEXICO AND MORE TEXT" has 20 characters for a column of
// 14, and the 13 characters of " MORE [_____]" with 70 more make at least 83 on a screen of 80.
INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, RefusedSource,
    ::testing::Values(
        Refusal{"table lists fewer fields than drawn", "1-names.page", "FIRST      52 - - -     0 01 000          1 JOHN\n", "",
                "1-names.page", 10, "draws 5 fields but the table lists 4"},
        Refusal{"jump to an unknown field", "1-names.page", "LAST  1", "NOBODY 1", "1-names.page", 14, "no field named NOBODY"},
        Refusal{"asserted number differs", "1-names.page", "LAST@1", "LAST@2", "1-names.page", 10, "meant to be number 2"},
        Refusal{"tab in the drawing", "1-names.page", " LAST [", "\tLAST [", "1-names.page", 4, "tab character"},
        Refusal{"message never loaded", "messages.txt", "55 TICK", "40 TICK", "messages.txt", 5, "never loaded"},
        Refusal{"code given twice", "15-countries.codes", "MX | MEXICO", "CA | MEXICO", "15-countries.codes", 9, "given twice"},
        Refusal{"value wider than its column", "15-countries.codes", "MX | MEXICO", "MX | MEXICO AND MORE TEXT", "15-countries.codes", 9, "wider than column NAME"},
        Refusal{"prompt not in messages", "1-names.page", "FIRST      52", "FIRST      99", "1-names.page", 11, "prompt message 99"},
        Refusal{"help topic not in help", "2-more.page", "999          1", "999          7", "2-more.page", 6, "help topic 7"},
        Refusal{"template without END FILE", "1.print", "END FILE\n", "", "1.print", 2, "no 'END FILE'"},
        Refusal{"marker naming no field", "1.print", "@&FIRST ", "@&SECOND ", "1.print", 2, "no field named SECOND"},
        Refusal{"description table of the wrong width", "15-countries.codes", "NAME 14", "NAME 20", "1-names.page", 13, "is 20 wide, this field 14: make the description"},
        Refusal{"pick list that does not exist", "1-names.page", "60 150", "60 159", "1-names.page", 12, "no pick list 159"},
        Refusal{"up target on another page", "1-names.page", "LAST@1     51 - -", "LAST@1     51 MORE -", "1-names.page", 10, "not on this page"},
        Refusal{"screen wider than 80 columns", "2-more.page", " MORE [_____]", " MORE [_____]" + std::string(70, 'X'), "2-more.page", 4, "longer than 80"},
        Refusal{"skip rule on an unknown field", "2-more.page", "if-empty AGREE", "if-empty AGREED", "2-more.page", 2, "no field named AGREED"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in a test name, and names must
        // differ within the suite. "tab in the drawing" becomes tab_in_the_drawing. The cast is
        // needed because isalnum is undefined for negative char values.
        for (const char* c = info.param.fault; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace tov::datatool::testing
