// Start-up: the palette and its monochrome switch, INFO, the message table, and the data sets
// the engine refuses to run on.
#include "engine/display.hpp"
#include "engine/messages.hpp"
#include "engine/palette.hpp"
#include "program/startup.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

// A colourMode of 1 stands for the colour palette and 0 for the monochrome one, whichever of the
// two inputs chose it.
struct MonoCase {
    std::vector<std::string> words;
    bool monochromeAdapter;
    int colourMode;
};

class Monochrome : public ::testing::TestWithParam<MonoCase> {};

// The adapter type is set before run, because start-up picks the palette. No key is scripted, so a
// good start ends with ScriptEnded. The two expected field colours are the pairs at index 2 of the
// lists in BothSetsAsTheAdapterKnowsThem, and a change there must be made here too.
TEST_P(Monochrome, CommandLineOrVideoModeSelectsThePalette) {
    EngineHarness h(basicFixture(), HarnessSetup{.commandWords = GetParam().words});
    h.keys().setMonochrome(GetParam().monochromeAdapter);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.engine().colourMode, GetParam().colourMode);
    const console::Colour expectedField = GetParam().colourMode == 1 ? console::Colour{1, 3} : console::Colour{0, 7};
    EXPECT_EQ(h.paletteColour(fieldColour), expectedField);
}

// The word is found anywhere inside an argument, as in "xMONOx" or the third word "monochrome",
// but only in all capitals or all small letters. "MON" and "O" show that a match may not run
// across two arguments. The last case has no words at all and goes by the adapter alone.
INSTANTIATE_TEST_SUITE_P(EngineStartUp, Monochrome,
                         ::testing::Values(MonoCase{{}, false, 1}, MonoCase{{"MONO"}, false, 0},
                                           MonoCase{{"mono"}, false, 0}, MonoCase{{"xMONOx"}, false, 0},
                                           MonoCase{{"A", "B", "monochrome"}, false, 0},
                                           MonoCase{{"Mono"}, false, 1}, MonoCase{{"MoNo"}, false, 1},
                                           MonoCase{{"MON", "O"}, false, 1}, MonoCase{{}, true, 0}));

// Both loads go to the same engine without a run, so the second comparison also shows that no
// colour entry is left over from the first set. Index 0 keeps its default value in both.
TEST(EnginePalette, BothSetsAsTheAdapterKnowsThem) {
    EngineHarness h(basicFixture());
    Engine& e = h.engine();
    loadColourPalette(e);
    const std::array<console::Colour, 10> colour{{{}, {7, 0}, {1, 3}, {1, 7}, {17, 5}, {1, 2}, {7, 4}, {23, 0}, {6, 0}, {1, 5}}};
    EXPECT_EQ(e.palette, colour);
    loadMonoPalette(e);
    const std::array<console::Colour, 10> mono{{{}, {7, 0}, {0, 7}, {7, 0}, {23, 0}, {0, 7}, {7, 0}, {23, 0}, {7, 0}, {0, 7}}};
    EXPECT_EQ(e.palette, mono);
}

// The test presses no key before run, so untouched must still hold afterwards. The label,
// extension and counts come from the basic fixture's data sets, and a change to those needs a
// change here.
TEST_F(EngineScenario, StartUpReadsInfoAndSetsTheFixedValues) {
    run();
    EXPECT_EQ(e().diskLabel, "TEST PROGRAM DISKETTE");
    EXPECT_EQ(e().fileExt, "TST");
    EXPECT_EQ(e().nameFieldA, 1);
    EXPECT_EQ(e().nameFieldB, 2);
    EXPECT_EQ(e().pages.pageCount, 5);
    EXPECT_EQ(e().pages.fieldCount, 49);
    EXPECT_DOUBLE_EQ(e().idleLimit, 180);
    EXPECT_EQ(e().storage.dataDrive, "A:");
    EXPECT_TRUE(e().untouched);
    EXPECT_GE(e().answers.size(), 972);
}

// The pairs fit one fixed distance per range: message minus 3 up to 36, minus 17 from 37 to 98,
// minus 49 from 99 to 161, minus 68 from 162 to 240 and minus 78 from 241 to 478. Ranges overlap
// in their slots, so 240 and 250 both give 172. Message 3 still gives slot 0, while 2 and 479 are
// outside and give -1.
TEST(MessageSlot, OnlyTheGroupEndsDecide) {
    const std::pair<int, int> slots[] = {{4, 1},     {36, 33},   {37, 20},   {51, 34},   {98, 81},  {99, 50},
                                         {131, 82},  {161, 112}, {162, 94},  {181, 113}, {240, 172}, {241, 163},
                                         {250, 172}, {251, 173}, {478, 400}, {3, 0},     {479, -1}, {2, -1}};
    // The message number is added to the failure text, since a bare slot mismatch would not tell
    // which pair failed.
    for (const auto& [message, slot] : slots) EXPECT_EQ(messageSlot(message), slot) << "message " << message;
}

// Message 241 gives slot 241 - 78 = 163, the same as 231 - 68, so both numbers must read the same
// text.
TEST_F(EngineScenario, MessagesOfTheGapsAreNeverLoaded) {
    run();
    EXPECT_EQ(messageText(e(), 4).substr(0, 12), "MESSAGE FOUR");
    EXPECT_EQ(messageText(e(), 260).substr(0, 19), "MESSAGE TWO-SIXTY  ");
    // 241 and 250 land on the slots of 231 and 240.
    EXPECT_EQ(messageText(e(), 241), messageText(e(), 231));
    // Slot 172 holds the text loaded for message 240, and asking for 250 returns that one.
    EXPECT_EQ(messageText(e(), 250).substr(0, 18), "MESSAGE TWO-FORTY ");
    // Only the width is checked here: a message text is 80 characters long, whatever it says.
    EXPECT_EQ(messageText(e(), 60).size(), 80u);
}

// Record 1 of MESSAGES holds the number of the last message. With 250 there, message 251 is not
// loaded and its slot reads as 80 blanks, while 240, in an earlier group, is still there.
TEST(EngineMessages, LastMessageOf250LoadsGroupsOneToFourOnly) {
    EngineHarness h(basicFixture());
    replaceRecord(h.programDiskette(), "MESSAGES.TST", 80, 1, "250");
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(messageText(h.engine(), 251), std::string(80, ' '));
    EXPECT_EQ(messageText(h.engine(), 240).substr(0, 17), "MESSAGE TWO-FORTY");
}

// Text in place of the number counts as 0 and does not stop start-up, unlike the number 479 in
// kFaults, which ends it with an error.
TEST(EngineMessages, RecordOneWithoutANumberLoadsGroupsOneToFour) {
    EngineHarness h(basicFixture());
    replaceRecord(h.programDiskette(), "MESSAGES.TST", 80, 1, "LAST");
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.engine().lastMessage, 0);
    EXPECT_EQ(messageText(h.engine(), 4).substr(0, 12), "MESSAGE FOUR");
}

// A blank message must still paint its row: the characters are blanks, but the cells carry the
// message colour. Column 40 stands in for the whole row.
TEST_F(EngineScenario, BlankMessageLeavesABlankRedLine) {
    run();
    showMessage(e(), 5);
    EXPECT_EQ(h.row(2), std::string(80, ' '));
    EXPECT_EQ(h.colourAt(2, 40), (console::Colour{7, 4}));
}

// Data sets the engine cannot run on end the program with the file and the fault named.
struct FaultCase {
    // Used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // Gets the folder of the program diskette and changes it on disk, after the harness is built
    // and before the engine runs.
    std::function<void(const std::filesystem::path&)> damage;
    // Searched for as a part of the error text, so it may be just a file name or the file name
    // with the start of the reason.
    const char* named;   // the message names this
};

void writeText(const std::filesystem::path& dir, const char* name, const std::string& text) {
    writeFile(dir, name, text);
}

// Builds a STATS file from a head line with both counts and one row per page, where page p has
// lines p to p and fields p to p. Such rows are valid in themselves, so only the head can be at
// fault. For "1E30,49" and one page the file is that line and then "1,1,1,1".
std::string statsWith(const std::string& head, int pages) {
    std::string stats = head + "\r\n";
    for (int p = 1; p <= pages; ++p) stats += std::to_string(p) + "," + std::to_string(p) + "," +
                                              std::to_string(p) + "," + std::to_string(p) + "\r\n";
    return stats;
}

// A page row holds first line, last line, first field and last field. Limits are tested one at a
// time: 126 fields come with a field count of 200, so only the limit of 125 can refuse them. The
// row from -2147483648 to 2147483647 has a line count that does not fit an int, and must be
// refused all the same. EntryCutShort leaves 49 whole records of 32 bytes, one fewer than the page
// table needs. Entries with a longer text also pin down the reason given.
const FaultCase kFaults[] = {
    {"NoInfo", [](const auto& d) { std::filesystem::remove(d / "INFO"); }, "INFO"},
    {"ShortInfo", [](const auto& d) { writeText(d, "INFO", "\"X\",\"TST\"\r\n"); }, "INFO"},
    {"ExtensionThatIsAPath", [](const auto& d) { writeText(d, "INFO", "\"X\",\"..\\\\A\",0,0,1,2\r\n"); }, "INFO"},
    {"NoMessages", [](const auto& d) { std::filesystem::remove(d / "MESSAGES.TST"); }, "MESSAGES.TST"},
    {"LastMessageAbove478", [](const auto& d) { replaceRecord(d, "MESSAGES.TST", 80, 1, "479"); }, "MESSAGES.TST"},
    {"NoStats", [](const auto& d) { std::filesystem::remove(d / "STATS.TST"); }, "STATS.TST"},
    {"ShortStats", [](const auto& d) { writeText(d, "STATS.TST", "5\r\n49\r\n1,11,1\r\n"); }, "STATS.TST"},
    {"NoPages", [](const auto& d) { writeText(d, "STATS.TST", "0\r\n49\r\n"); }, "STATS.TST"},
    {"NotANumber", [](const auto& d) { writeText(d, "STATS.TST", "FIVE\r\n49\r\n"); }, "STATS.TST"},
    {"MoreThanThirtyPages", [](const auto& d) { writeText(d, "STATS.TST", statsWith("31,40", 31)); }, "STATS.TST"},
    {"FieldCountBeyondReason", [](const auto& d) { writeText(d, "STATS.TST", statsWith("1,999999999", 1)); }, "STATS.TST"},
    {"FieldsBeyondFieldCount", [](const auto& d) { writeText(d, "STATS.TST", "1,10\r\n1,5,1,20\r\n"); }, "STATS.TST"},
    {"MoreThan125Fields", [](const auto& d) { writeText(d, "STATS.TST", "1,200\r\n1,5,1,126\r\n"); }, "STATS.TST"},
    {"MoreThan90Lines", [](const auto& d) { writeText(d, "STATS.TST", "1,10\r\n1,91,1,10\r\n"); }, "STATS.TST"},
    {"FieldsRunBackwards", [](const auto& d) { writeText(d, "STATS.TST", "1,10\r\n1,5,9,3\r\n"); }, "STATS.TST"},
    {"LinesFromTheLowestToTheHighestNumber",
     [](const auto& d) { writeText(d, "STATS.TST", "1,10\r\n-2147483648,2147483647,1,10\r\n"); }, "STATS.TST"},
    {"NoSkip", [](const auto& d) { std::filesystem::remove(d / "SKIP.TST"); }, "SKIP.TST"},
    {"ShortSkip", [](const auto& d) { writeText(d, "SKIP.TST", "000000\r\n"); }, "SKIP.TST"},
    {"EveryPageSkipped", [](const auto& d) { writeText(d, "SKIP.TST", "110001\r\n110001\r\n110001\r\n110001\r\n110001\r\n"); }, "SKIP.TST"},
    {"NoEntry", [](const auto& d) { std::filesystem::remove(d / "ENTRY.TST"); }, "ENTRY.TST"},
    {"NoScreen", [](const auto& d) { std::filesystem::remove(d / "SCREEN.TST"); }, "SCREEN.TST"},
    {"EmptyMessages", [](const auto& d) { writeText(d, "MESSAGES.TST", ""); }, "MESSAGES.TST: the file holds no message"},
    {"EmptyScreen", [](const auto& d) { writeText(d, "SCREEN.TST", ""); }, "SCREEN.TST: 0 records"},
    {"EmptyEntry", [](const auto& d) { writeText(d, "ENTRY.TST", ""); }, "ENTRY.TST: 0 records"},
    {"EntryCutShort", [](const auto& d) { std::filesystem::resize_file(d / "ENTRY.TST", 49 * 32); }, "ENTRY.TST: 49 records; the page table names 50"},
    {"PageCountWithAnExponent", [](const auto& d) { writeText(d, "STATS.TST", statsWith("1E30,49", 1)); }, "STATS.TST: '1E30'"},
    {"FieldCountWithLetters", [](const auto& d) { writeText(d, "STATS.TST", statsWith("1,49X", 1)); }, "STATS.TST: '49X'"},
};

class DataSetFault : public ::testing::TestWithParam<FaultCase> {};

// The fault must surface as a DataSetError from run. A run that returns normally reaches FAIL, and
// an exception of another type is not caught here and fails the test too.
TEST_P(DataSetFault, StartUpEndsNamingTheFile) {
    EngineHarness h(basicFixture(), HarnessSetup{.onHost = true});   // damaged with std::filesystem
    GetParam().damage(h.programDiskette());
    try {
        h.run();
        FAIL() << "the engine ran on a damaged data set";
    } catch (const DataSetError& fault) {
        EXPECT_NE(std::string(fault.what()).find(GetParam().named), std::string::npos) << fault.what();
    }
}

INSTANTIATE_TEST_SUITE_P(EngineStartUp, DataSetFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing typed, F7 alone ends the program: no further key is scripted to answer a question
// about saving.
TEST(EngineStartUp, RunApplicationEndsWithStatusZeroAfterF7) {
    EngineHarness h(basicFixture());
    h.press(keys::F7);
    EXPECT_EQ(h.runApplication(), 0);
}

// The error passes through runApplication as an exception and is not turned into an exit status,
// so the caller has to catch it.
TEST(EngineStartUp, DataSetErrorReachesTheCallerOfRunApplication) {
    EngineHarness h(basicFixture());
    removeFile(h.programDiskette(), "ENTRY.TST");
    EXPECT_THROW(h.runApplication(), DataSetError);
}

}  // namespace
}  // namespace tov::testing
