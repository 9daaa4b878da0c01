// Decompiling a data set gives sources that compile back to it byte for byte: readable where the
// sources can say what the files hold, raw where they cannot, and never a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "dataset_fixture.hpp"
#include "support/generated_dataset.hpp"
#include "tools/tovdata/check.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/decompile.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool::testing {
namespace {

namespace fs = std::filesystem;

// Keys are bare file names and subfolders are not entered, so a data set in memory has the same
// shape whether it was compiled or read from a folder.
OutputFiles filesOf(const fs::path& dir) {
    OutputFiles files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

// Notes are allowed here and faults fail the test without stopping it, so the caller still gets
// whatever was written. The bytes are read before the scratch folder goes away on return.
OutputFiles compiled(const fs::path& source) {
    ScratchDir out;
    Problems faults = compileDataSet(source, out.path());
    for (const auto& fault : faults)
        if (!fault.note) ADD_FAILURE() << describe(fault);
    return filesOf(out.path());
}

std::string listed(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems) text += describe(problem) + "\n";
    return text;
}

std::size_t rawFileCount(const SourceFiles& sources) {
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix. Sources are keyed by their path within the source folder, as in raw/SKIP.TST.
    return std::count_if(sources.begin(), sources.end(),
                         [](const auto& file) { return file.first.rfind("raw/", 0) == 0; });
}

// Decompiles in memory, compiles the sources again and compares every file.
SourceFiles expectRoundTrip(const OutputFiles& dataSet, Problems& notes) {
    SourceFiles sources = decompileFiles(dataSet, notes);
    Problems faults;
    OutputFiles again = compileSources(sources, "sources", faults);
    EXPECT_FALSE(hasErrors(faults)) << listed(faults);
    // The comparison goes both ways. This loop finds files that are lost or changed; the one after
    // it finds files the compiler adds on its own. EXPECT_TRUE keeps a failure to the file's name
    // instead of printing both contents.
    for (const auto& [name, bytes] : dataSet) {
        auto found = again.find(name);
        if (found == again.end())
            ADD_FAILURE() << name << " is not given back";
        else
            EXPECT_TRUE(found->second == bytes) << name << " differs";
    }
    // Matters when a file was taken out on purpose: with MAPUNIV.TST missing from the data set,
    // the compiler must not write it again.
    for (const auto& [name, bytes] : again) EXPECT_TRUE(dataSet.count(name)) << name << " was not in the data set";
    return sources;
}

// A compiled data set comes back in readable sources alone: no raw form, no note.
void expectReadableRoundTrip(const fs::path& source) {
    Problems notes;
    SourceFiles sources = expectRoundTrip(compiled(source), notes);
    EXPECT_TRUE(notes.empty()) << source << ":\n" << listed(notes);
    EXPECT_EQ(rawFileCount(sources), 0u) << source;
    // absent.txt lists the files a compile is to leave out, so it has no place where the data set
    // is complete.
    EXPECT_FALSE(sources.count("absent.txt")) << source;
}

// Looks for folders of the form tests/<suite>/fixtures/<name> and takes those with an info.txt as
// data set sources, so a new fixture joins the test by itself. Directory order is unspecified;
// sorting gives failures a steady order.
std::vector<fs::path> testFixtureSources() {
    std::vector<fs::path> folders;
    for (const auto& suite : fs::directory_iterator(sourceTree() / "tests")) {
        if (!fs::is_directory(suite.path() / "fixtures")) continue;
        for (const auto& fixture : fs::directory_iterator(suite.path() / "fixtures"))
            if (fs::exists(fixture.path() / "info.txt")) folders.push_back(fixture.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

TEST(Decompile, SampleApplicationsComeBackReadable) {
    expectReadableRoundTrip(sampleSource("zru"));
    expectReadableRoundTrip(sampleSource("qsu"));
}

TEST(Decompile, EveryTestFixtureComesBackReadable) {
    auto fixtures = testFixtureSources();
    // Without a lower bound the loop would pass on an empty list, for example when the source tree
    // is not where it is expected.
    ASSERT_GE(fixtures.size(), 5u);
    for (const auto& fixture : fixtures) expectReadableRoundTrip(fixture);
}

TEST(Decompile, GeneratedDataSetWithEveryFormComesBackReadable) {
    for (tov::testing::GeneratedShape shape : {tov::testing::GeneratedShape{3, 40, 40}, {30, 125, 8191}}) {
        // Made inside the loop, so the second shape starts in an empty folder and no page of the
        // first is left among its sources.
        ScratchDir source;
        tov::testing::writeGeneratedSources(source.path(), shape);
        expectReadableRoundTrip(source.path());
    }
}

// Gives the lines between the header named by section and the next line that starts with "@".
// Trailing spaces and blank lines at the end are dropped, as they do not show on a screen, but
// blank lines in between stay because they hold the rows in place. A page without the section
// gives an empty list.
std::vector<std::string> sectionLines(const std::string& page, const std::string& section) {
    std::vector<std::string> lines;
    bool inside = false;
    for (auto line : splitSourceLines(page)) {
        if (!line.empty() && line[0] == '@') {
            // Each header sets the flag anew, so the header that follows the section ends it. The
            // header has to match in full.
            inside = line == section;
            continue;
        }
        if (!inside) continue;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TEST(Decompile, SamplePagesReadAsTheScreensTheyAre) {
    Problems notes;
    SourceFiles sources = decompileFiles(compiled(sampleSource("zru")), notes);
    std::vector<std::string> originals, decompiled;
    for (const auto& entry : fs::directory_iterator(sampleSource("zru")))
        if (entry.path().extension() == ".page") originals.push_back(readBytes(entry.path()));
    std::sort(originals.begin(), originals.end(), [](const auto& a, const auto& b) { return a < b; });
    std::vector<std::string> names;
    for (const auto& [name, text] : sources)
        if (fs::path(name).extension() == ".page") decompiled.push_back(text);
    // A fixed count, so that losing pages shows up as a plain number before the long comparison of
    // screens.
    ASSERT_EQ(decompiled.size(), 17u);
    std::vector<std::vector<std::string>> originalScreens, decompiledScreens;
    for (const auto& page : originals) originalScreens.push_back(sectionLines(page, "@screen"));
    for (const auto& page : decompiled) decompiledScreens.push_back(sectionLines(page, "@screen"));
    // Both lists are sorted by the screens themselves, which pairs equal screens whatever order
    // the files came in. The comparison still notices a missing or doubled screen.
    std::sort(originalScreens.begin(), originalScreens.end());
    std::sort(decompiledScreens.begin(), decompiledScreens.end());
    EXPECT_EQ(decompiledScreens, originalScreens);
}

TEST(Decompile, FieldNamesComeFromPromptsAndReferencesUseThem) {
    Problems notes;
    SourceFiles sources = decompileFiles(compiled(miniSource()), notes);
    // Indexing gives an empty text for a file that is not there, so a wrong file name shows as a
    // failed search and not as an exception. The name differs from the source's 1-names.page
    // because it is made anew.
    const std::string& page = sources["01-names.page"];
    // The print markers give fields 1 and 2 a width of 4 and 5: the names keep it ("LAST NAME").
    EXPECT_NE(page.find("\nLAST@1 "), std::string::npos) << page;
    EXPECT_NE(page.find("\nCOUNTRY_NAME@4 "), std::string::npos) << page;  // prompt "COUNTRY NAME"
    EXPECT_NE(page.find(" COUNTRY/15 "), std::string::npos) << page;       // the source field by name
    EXPECT_NE(page.find(" LAST 1 "), std::string::npos) << page;           // the jump of the tick box
    // The source calls this field AGREE, but a data set keeps no field names. The name comes back
    // from the text of prompt 55, and the skip rule has to use that same name.
    EXPECT_NE(sources["02-more.page"].find("skip    if-empty TICK"), std::string::npos) << sources["02-more.page"];
    EXPECT_NE(sources["info.txt"].find("name-fields LAST FIRST"), std::string::npos) << sources["info.txt"];
    EXPECT_NE(sources["01-all.print"].find("NAME: @&LAST  @&FIRST "), std::string::npos) << sources["01-all.print"];
}

// A compiled data set with one fault put in, and the file the decompiler must name for it.
struct Damage {
    const char* what;
    std::function<void(OutputFiles&)> apply;
    std::string noted;  // a note must name this file
};

// GoogleTest finds this through the namespace of Damage and prints the words for a failing case.
// Without it the report would show the bytes of the object.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

// Throws when the file is missing, where indexing would quietly add an empty one and the damage
// would no longer be the one described.
std::string& at(OutputFiles& files, const std::string& name) { return files.at(name); }

// Records count from 1, and the text overwrites as many bytes as it has, so the file keeps its
// size. Record 41 of 80 bytes starts at byte 3200, which is message 40, since record 1 of MESSAGES
// holds the count.
void replaceRecord(std::string& bytes, std::size_t length, std::size_t record, const std::string& text) {
    bytes.replace((record - 1) * length, text.size(), text);
}

// Each entry damages a compiled data set in memory. The offsets follow from the record lengths: 32
// for ENTRY, 87 for SCREEN and 80 for MESSAGES, each with a header record first, so n * length is
// where field, line or message n starts. For example 5 * 32 + 17 is the jump target of field 5,
// and 52 * 80 + 2 the third letter of message 52. The name given last is the file a note must
// mention.
std::vector<Damage> damages() {
    return {
        {"odd padding after the last record", [](OutputFiles& f) { at(f, "ENTRY.TST") += "  "; }, "ENTRY.TST"},
        {"a record past the announced count", [](OutputFiles& f) { at(f, "CODE15.TST") += "ZZZIMBABWE      "; },
         "CODE15.TST"},
        {"a line end that differs", [](OutputFiles& f) { at(f, "STATS.TST") = "2\n6\r\n1,5,1,5\r\n6,6,6,6\r\n"; },
         "STATS.TST"},
        {"a message the engine never loads",
         [](OutputFiles& f) { replaceRecord(at(f, "MESSAGES.TST"), 80, 41, "NEVER SHOWN"); }, "MESSAGES.TST"},
        {"an unsorted table",
         [](OutputFiles& f) {
             // Count and widths stay right and only the order is turned round. The compiler sorts
             // entries by code, so a readable source could not give this order back.
             at(f, "CODE15.TST") = "3               USUNITED STATES MXMEXICO        CACANADA        ";
         },
         "CODE15.TST"},
        {"a file the compiler does not know", [](OutputFiles& f) { f["README.TXT"] = "notes\n"; }, "README.TXT"},
        {"a file in lower case",
         [](OutputFiles& f) {
             // The bytes move to the new name, so the data set has the lower case file and lacks
             // the one the compiler writes.
             f["entry.tst"] = at(f, "ENTRY.TST");
             f.erase("ENTRY.TST");
         },
         "entry.tst"},
        {"a missing file the compiler always writes", [](OutputFiles& f) { f.erase("MAPUNIV.TST"); }, "MAPUNIV.TST"},
        {"no INFO", [](OutputFiles& f) { f.erase("INFO"); }, "INFO"},
        {"an empty ENTRY", [](OutputFiles& f) { at(f, "ENTRY.TST").clear(); }, "ENTRY.TST"},
        {"a page table of garbage", [](OutputFiles& f) { at(f, "STATS.TST") = "x,y\r\n\"\r\n"; }, "STATS.TST"},
        {"a page count beyond 30", [](OutputFiles& f) { at(f, "STATS.TST") = "99\r\n6\r\n1,5,1,5\r\n"; }, "STATS.TST"},
        {"a screen file cut short", [](OutputFiles& f) { at(f, "SCREEN.TST").resize(100); }, "SCREEN.TST"},
        {"a colour code out of range", [](OutputFiles& f) { at(f, "SCREEN.TST")[87 + 79] = '9'; }, "SCREEN.TST"},
        {"text drawn over a field", [](OutputFiles& f) { at(f, "SCREEN.TST").replace(2 * 87 + 80, 4, "0507"); },
         "SCREEN.TST"},
        {"screen text that looks like a field", [](OutputFiles& f) { at(f, "SCREEN.TST").replace(87, 3, "[_]"); },
         "SCREEN.TST"},
        {"a field off the screen", [](OutputFiles& f) { at(f, "ENTRY.TST").replace(32, 4, "3078"); }, "ENTRY.TST"},
        {"a tab in a message", [](OutputFiles& f) { at(f, "MESSAGES.TST")[52 * 80 + 2] = '\t'; }, "MESSAGES.TST"},
        {"prompt 0 and help 0",
         [](OutputFiles& f) {
             // Both offsets lie in the record of field 1, which starts at byte 32: the prompt is
             // at 6 and the help topic at 29, three digits each.
             at(f, "ENTRY.TST").replace(32 + 6, 3, "000");
             at(f, "ENTRY.TST").replace(32 + 29, 3, "000");
         },
         "ENTRY.TST"},
        {"a jump past the last field", [](OutputFiles& f) { at(f, "ENTRY.TST").replace(5 * 32 + 17, 4, "0999"); },
         "ENTRY.TST"},
        {"a pick list the tables lack", [](OutputFiles& f) { at(f, "ENTRY.TST").replace(3 * 32 + 24, 3, "777"); },
         "ENTRY.TST"},
        {"a skip item naming no field", [](OutputFiles& f) { at(f, "SKIP.TST") = "000000\r\n129999\r\n"; }, "SKIP.TST"},
        {"a marker the compiler refuses", [](OutputFiles& f) { at(f, "PRINT1.TST") = "NAME: @&0001x\r\nEND FILE\r\n"; },
         "PRINT1.TST"},
        {"a code given twice",
         [](OutputFiles& f) {
             // The count of 3 still holds, but CA takes the place of MX. The compiler refuses a
             // code given twice, so this table cannot come back in readable form.
             at(f, "CODE15.TST") = "3               CACANADA        CACANADA        USUNITED STATES ";
         },
         "CODE15.TST"},
        {"help records that overlap", [](OutputFiles& f) { at(f, "HELPSTAT.TST") = "0001000900010002"; },
         "HELPSTAT.TST"},
        {"an intro page of 30 lines", [](OutputFiles& f) { at(f, "INTRO.TST") = "1\r\n30\r\nA\r\n"; }, "INTRO.TST"},
        {"an index file without its table", [](OutputFiles& f) { f["CODE990I.TST"] = "\"X\"\r\n1\r\n"; },
         "CODE990I.TST"},
        {"every file empty",
         [](OutputFiles& f) {
             // The names stay and only the contents go, so every file must come back with no bytes
             // at all.
             for (auto& [name, bytes] : f) bytes.clear();
         },
         "ENTRY.TST"},
    };
}

class DamagedDataSet : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataSet, ComesBackByteForByteWithANote) {
    // The damage goes in after the compile, because the compiler would refuse to produce many of
    // these files from sources.
    OutputFiles dataSet = compiled(miniSource());
    GetParam().apply(dataSet);
    Problems notes;
    SourceFiles sources = expectRoundTrip(dataSet, notes);
    // Other files may have notes too, since one damaged file can make another unreadable. Only the
    // damaged one has to be among them.
    bool named =
        std::any_of(notes.begin(), notes.end(), [&](const Problem& note) { return note.file == GetParam().noted; });
    EXPECT_TRUE(named) << GetParam().what << ":\n" << listed(notes);
    // These two sources must be there for every kind of damage, even when INFO is missing or each
    // file is empty.
    EXPECT_TRUE(sources.count("info.txt") && sources.count("messages.txt"));
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, DamagedDataSet, ::testing::ValuesIn(damages()));

// The same round trip through real folders, with two damages at once: a skip item that names no
// field and two stray bytes after a code table.
TEST(Decompile, FoldersRoundTripAndTheCheckSaysTheSame) {
    ScratchDir data, source, again;
    OutputFiles dataSet = compiled(miniSource());
    dataSet["SKIP.TST"] = "000000\r\n129999\r\n";
    dataSet["CODE15.TST"] += "ZZ";
    for (const auto& [name, bytes] : dataSet) writeBytes(data / name, bytes);
    // Writes to a folder that does not exist yet, since a target that already holds files is
    // refused.
    DecompileReport report = decompileDataSet(data.path(), source / "src");
    EXPECT_TRUE(report.faults.empty()) << listed(report.faults);
    EXPECT_FALSE(report.notes.empty());
    EXPECT_TRUE(fs::exists(source / "src" / "raw" / "SKIP.TST"));
    ASSERT_TRUE(compileDataSet(source / "src", again.path()).empty());
    EXPECT_EQ(filesOf(again.path()), dataSet);
    // The rebuilt data set must bring the same findings as the damaged one. They are compared as
    // text, and the two sets lie in different scratch folders, so the findings must not mention
    // the path.
    EXPECT_EQ(listed(checkDataSet(again.path())), listed(checkDataSet(data.path())));
}

// A folder with files may hold sources edited by hand. The test asks for one fault and for the old
// bytes to be still there.
TEST(Decompile, RefusesToWriteIntoAFolderThatHoldsFiles) {
    ScratchDir data, source;
    writeBytes(source / "01.page", "mine");
    DecompileReport report = decompileDataSet(data.path(), source.path());
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(readBytes(source / "01.page"), "mine");
    // A data set folder that does not exist is reported as a fault too, not thrown.
    EXPECT_FALSE(decompileDataSet(data / "missing", source / "new").faults.empty());
}

// A file under raw/ takes the place of the compiled file of the same name and is written as it
// stands, even though this text is no page table. A name in absent.txt keeps that file from being
// written, and lines starting with "#" are passed over there.
TEST(Decompile, RawFormsReplaceAndLeaveOutCompiledFiles) {
    ScratchDir source, out;
    copyFolder(miniSource(), source.path());
    fs::create_directories(source / "raw");
    writeBytes(source / "raw" / "STATS.TST", "kept as it is\n");
    writeBytes(source / "absent.txt", "# not on the diskette\nMAPUNIV.TST\n");
    ASSERT_TRUE(compileDataSet(source.path(), out.path()).empty());
    EXPECT_EQ(readBytes(out / "STATS.TST"), "kept as it is\n");
    EXPECT_FALSE(fs::exists(out / "MAPUNIV.TST"));
    // Now STATS.TST is both given under raw/ and listed as absent. The two contradict each other,
    // and the single fault must point at absent.txt.
    writeBytes(source / "absent.txt", "STATS.TST\n");
    Problems faults = compileDataSet(source.path(), out / "again");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "absent.txt");
}

}  // namespace
}  // namespace tov::datatool::testing
