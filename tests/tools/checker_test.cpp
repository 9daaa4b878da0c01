// The checker on clean data sets, and on a table of broken ones with one defect each.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "dataset_fixture.hpp"
#include "tools/tovdata/check.hpp"
#include "tools/tovdata/compile.hpp"

namespace tov::datatool::testing {
namespace {

namespace fs = std::filesystem;

// One line for each problem, notes included, and an empty text for none. Comparing with ""
// therefore shows in a failure what was reported, which a bare count would not.
std::string allProblems(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems) text += describe(problem) + "\n";
    return text;
}

TEST(Checker, CompiledFixtureIsClean) {
    ScratchDir out;
    // Stops here if the compiler itself reports something, so that the checker is judged only on a
    // data set that came out as meant.
    ASSERT_EQ(allProblems(compileDataSet(miniSource(), out.path())), "");
    EXPECT_EQ(allProblems(checkDataSet(out.path())), "");
}

TEST(Checker, SampleApplicationsAreClean) {
    for (const char* institution : {"zru", "qsu"}) {
        ScratchDir out;
        ASSERT_EQ(allProblems(compileDataSet(sampleSource(institution), out.path())), "") << institution;
        EXPECT_EQ(allProblems(checkDataSet(out.path())), "") << institution;
    }
}

// Changes to a compiled copy of the fixture; fields 1-5 are on page 1, field 6 on page 2.
using Defect = std::function<void(const fs::path&)>;

// Writes over as many bytes as it is given, so the file keeps its length and later records their
// places. The lambda copies its arguments, because it runs long after the call that made it. An
// offset beyond the end of the file makes replace throw.
Defect overwrite(const std::string& file, std::size_t offset, const std::string& bytes) {
    return [=](const fs::path& dir) {
        std::string content = readBytes(dir / file);
        content.replace(offset, bytes.size(), bytes);
        writeBytes(dir / file, content);
    };
}

Defect replaceFile(const std::string& file, const std::string& bytes) {
    return [=](const fs::path& dir) { writeBytes(dir / file, bytes); };
}

Defect removeFile(const std::string& file) {
    return [=](const fs::path& dir) { fs::remove(dir / file); };
}

// GoogleTest accepts only letters, digits and underscores in a parameterized test name, so "field
// past column 80" becomes field_past_column_80. Two descriptions must not differ in punctuation
// alone, as names within a suite have to be unique.
std::string testName(const char* words) {
    std::string name;
    for (const char* c = words; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Byte offset of an item in ENTRY: records have 32 bytes, columns count from 1, and field 1 is in
// the second record. Field 5, column 18 is byte 5 * 32 + 17 = 177, in record 6, which is why the
// cases expect a line one above the field number.
std::size_t entryItem(int field, int column) { return static_cast<std::size_t>(field) * 32 + column - 1; }

// A table of 16-byte records whose record 1 counts `entries`; the entries themselves are blank.
std::string codeTableOf(int entries) {
    std::string bytes = std::to_string(entries);
    // Pads the count to a whole record, so the entries start at byte 16.
    bytes.resize(16, ' ');
    return bytes + std::string(static_cast<std::size_t>(entries) * 16, ' ');
}

std::string numbersCrLf(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += std::to_string(i % 7) + "\r\n";
    return bytes;
}

struct BrokenCase {
    const char* defect;
    Defect apply;
    std::string file;
    int line;    // line or record
    int column;  // 0: any
    std::string words;
};

class BrokenDataSet : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDataSet, ProblemNamesItsFileAndPlace) {
    const BrokenCase& broken = GetParam();
    ScratchDir out;
    // The fixture has to compile without even a note before it is damaged; otherwise a problem
    // found later might not come from the defect.
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    broken.apply(out.path());
    Problems problems = checkDataSet(out.path());
    EXPECT_TRUE(hasErrors(problems));
    // One damaged byte may upset several checks, so other problems are allowed beside the expected
    // one. That one must be an error, not a note, and match in file, line, column where given, and
    // part of its words.
    bool found = false;
    for (const auto& problem : problems)
        found |= !problem.note && problem.file == broken.file && problem.line == broken.line &&
                 (broken.column == 0 || problem.column == broken.column) &&
                 problem.message.find(broken.words) != std::string::npos;
    EXPECT_TRUE(found) << broken.defect << ": expected " << broken.file << ":" << broken.line << ":" << broken.column
                       << " '" << broken.words << "', got:\n" << allProblems(problems);
}

INSTANTIATE_TEST_SUITE_P(
    OneDefectEach, BrokenDataSet,
    ::testing::Values(
        BrokenCase{"ENTRY has a partial record", [](const fs::path& d) {
                       // Six fields and the first record make seven whole records, so the four
                       // added bytes begin record 8.
                       writeBytes(d / "ENTRY.TST", readBytes(d / "ENTRY.TST") + "0505");
                   }, "ENTRY.TST", 8, 0, "whole number of 32-byte records"},
        BrokenCase{"SCREEN lost its last byte", [](const fs::path& d) {
                       std::string s = readBytes(d / "SCREEN.TST");
                       writeBytes(d / "SCREEN.TST", s.substr(0, s.size() - 1));
                   }, "SCREEN.TST", 7, 0, "87-byte records"},
        BrokenCase{"page ranges overlap", overwrite("STATS.TST", 16, "5,6,6,6"), "STATS.TST", 4, 0, "gap or overlap"},
        BrokenCase{"page ranges leave a gap", replaceFile("STATS.TST", "2\r\n7\r\n1,5,1,5\r\n6,6,7,7\r\n"),
                   "STATS.TST", 4, 0, "fields start at 7, expected 6"},
        BrokenCase{"too many pages", overwrite("STATS.TST", 0, "31"), "STATS.TST", 1, 0, "1 to 30"},
        BrokenCase{"too many fields on a page", replaceFile("STATS.TST", "2\r\n130\r\n1,5,1,126\r\n6,6,127,130\r\n"),
                   "STATS.TST", 3, 0, "126 fields"},
        BrokenCase{"skip rule names no field", overwrite("SKIP.TST", 8, "110999"), "SKIP.TST", 2, 0, "names no field"},
        BrokenCase{"field below the screen", overwrite("ENTRY.TST", entryItem(5, 1), "30"), "ENTRY.TST", 6, 1, "off the page"},
        BrokenCase{"field past column 80", overwrite("ENTRY.TST", entryItem(2, 3), "75"), "ENTRY.TST", 3, 3, "off the screen"},
        BrokenCase{"fields overlap", overwrite("ENTRY.TST", entryItem(2, 1), "0510"), "ENTRY.TST", 3, 3, "overlaps field 1"},
        BrokenCase{"prompt that does not exist", overwrite("ENTRY.TST", entryItem(1, 7), "099"), "ENTRY.TST", 2, 7, "prompt message 99"},
        BrokenCase{"prompt never loaded", overwrite("ENTRY.TST", entryItem(1, 7), "040"), "ENTRY.TST", 2, 7, "prompt message 40"},
        BrokenCase{"help topic that does not exist", overwrite("ENTRY.TST", entryItem(2, 30), "077"), "ENTRY.TST", 3, 30, "help topic 77"},
        BrokenCase{"jump target outside the application", overwrite("ENTRY.TST", entryItem(5, 18), "0099"), "ENTRY.TST", 6, 18, "outside the application"},
        BrokenCase{"down target beyond its page", overwrite("ENTRY.TST", entryItem(1, 14), "0009"), "ENTRY.TST", 2, 14, "beyond its page"},
        BrokenCase{"code table not sorted", overwrite("CODE15.TST", 16, "MXMEXICO        CACANADA        "), "CODE15.TST", 3, 1, "not sorted"},
        BrokenCase{"code table beyond the probe limit", replaceFile("CODE15.TST", codeTableOf(8192)), "CODE15.TST", 1, 1, "reaches at most 8191"},
        BrokenCase{"index file does not fit its data file", overwrite("CODE150I.TST", 11, "9"), "CODE150I.TST", 2, 0, "recordCount 9"},
        BrokenCase{"index file ends early", replaceFile("CODE150I.TST", "\"COUNTRY\"\r\n4\r\n2,2,14\r\n2,1,2\r\n1,1\r\n"),
                   "CODE150I.TST", 6, 0, "36 jump entries"},
        BrokenCase{"pick list index missing", removeFile("CODE150I.TST"), "CODE150I.TST", 0, 0, "missing"},
        BrokenCase{"template without END FILE", replaceFile("PRINT1.TST", "NAME: @&1 \r\n"), "PRINT1.TST", 1, 0, "no END FILE"},
        BrokenCase{"marker naming no field", replaceFile("PRINT1.TST", "NAME: @&500 \r\nEND FILE\r\n"), "PRINT1.TST", 1, 7, "field 500"},
        BrokenCase{"map without 971 numbers", replaceFile("MAPUNIV.TST", numbersCrLf(970)), "MAPUNIV.TST", 971, 0, "needs 971"},
        BrokenCase{"intro page over 24 lines", replaceFile("INTRO.TST", "1\r\n25\r\n"), "INTRO.TST", 2, 0, "0 to 24 lines"},
        BrokenCase{"intro line too long", replaceFile("INTRO.TST", "1\r\n1\r\n" + std::string(81, 'X') + "\r\n"), "INTRO.TST", 3, 81, "longer than 80"},
        BrokenCase{"message table beyond 478", overwrite("MESSAGES.TST", 0, "500"), "MESSAGES.TST", 1, 1, "beyond 478"},
        BrokenCase{"skip rule on the second of bare LF lines", replaceFile("SKIP.TST", "000000\n110099\n"),
                   "SKIP.TST", 2, 0, "names no field"},
        BrokenCase{"skip rule on the second of CR lines", replaceFile("SKIP.TST", "000000\r110099\r"),
                   "SKIP.TST", 2, 0, "names no field"},
        BrokenCase{"every page skipped at start-up", replaceFile("SKIP.TST", "110005\r\n110001\r\n"), "SKIP.TST", 0, 0,
                   "every page is skipped"},
        BrokenCase{"extension that is a path", replaceFile("INFO", "\"MINI TEST\"\r\n\"../x\"\r\n0\r\n0\r\n1\r\n2\r\n"),
                   "INFO", 2, 0, "the extension '../x' is not a DOS extension"},
        BrokenCase{"name field beyond the fields", replaceFile("INFO", "\"MINI TEST\"\r\n\"TST\"\r\n0\r\n0\r\n1\r\n77\r\n"),
                   "INFO", 0, 0, "name field 77"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return testName(info.param.defect); });

// The table files carry the extension in their names, so an unusable one could bring a report for
// each of them. The count of one holds the checker to the extension alone.
TEST(Checker, AnExtensionThatIsNoExtensionIsTheOnlyReport) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    writeBytes(out / "INFO", "\"MINI TEST\"\r\n\"../x\"\r\n0\r\n0\r\n1\r\n2\r\n");
    EXPECT_EQ(checkDataSet(out.path()).size(), 1u) << allProblems(checkDataSet(out.path()));
}

// What the programs work with: no error, and a note where it is worth knowing.
struct FineCase {
    // Becomes the test's name by way of testName, so it has to differ from the others in the
    // suite.
    const char* change;
    Defect apply;
    std::string note;   // empty: nothing reported at all
};

class WorkingDataSet : public ::testing::TestWithParam<FineCase> {};

TEST_P(WorkingDataSet, HasNoErrors) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    GetParam().apply(out.path());
    const Problems problems = checkDataSet(out.path());
    EXPECT_FALSE(hasErrors(problems)) << allProblems(problems);
    if (GetParam().note.empty()) {
        EXPECT_EQ(allProblems(problems), "");
    } else {
        // When a note is expected it must be the only problem; this also guards the access to
        // problems[0].
        ASSERT_EQ(problems.size(), 1u) << allProblems(problems);
        EXPECT_TRUE(problems[0].note);
        // Looks for the note inside the description, as the file and place stand in front of it.
        EXPECT_NE(describe(problems[0]).find("note: " + GetParam().note), std::string::npos) << describe(problems[0]);
    }
}

// Counterparts of the broken cases: the same kinds of change, kept within what is accepted.
// CODE150I normally has a count of 4 for three entries, so 3 means that two are shown, which is
// worth a note, while the 9 among the broken cases is an error.
INSTANTIATE_TEST_SUITE_P(
    Checker, WorkingDataSet,
    ::testing::Values(
        FineCase{"CR line ends", replaceFile("SKIP.TST", "000000\r110005\r"), ""},
        FineCase{"bare LF line ends", replaceFile("STATS.TST", "2\n6\n1,5,1,5\n6,6,6,6\n"), ""},
        FineCase{"one page skipped, one not", replaceFile("SKIP.TST", "120005\r\n110005\r\n"), ""},
        FineCase{"markers of the answers the print menu fills and of the saved answers",
                 replaceFile("PRINT1.TST", "@&391 @&392 @&396 \r\nEND FILE\r\n"), ""},
        FineCase{"pick list shorter than its code table", overwrite("CODE150I.TST", 11, "3"),
                 "recordCount 3: the list shows 2 of the 3 entries of CODE15.TST"}),
    [](const ::testing::TestParamInfo<FineCase>& info) { return testName(info.param.change); });

// The other side of the limit: marker 396 is accepted among the working cases, though the fixture
// has only six fields, and 397 is the first number beyond it.
TEST(Checker, MarkerBeyondTheSavedAnswersIsAnError) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(miniSource(), out.path()).empty());
    writeBytes(out / "PRINT1.TST", "@&397 \r\nEND FILE\r\n");
    const Problems problems = checkDataSet(out.path());
    ASSERT_EQ(problems.size(), 1u) << allProblems(problems);
    EXPECT_EQ(describe(problems[0]), "PRINT1.TST:1:1: marker names field 397, which does not exist");
}

}  // namespace
}  // namespace tov::datatool::testing
