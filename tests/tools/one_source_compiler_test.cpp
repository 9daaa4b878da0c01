// One source compiled alone against the rest of the sample gives what the whole compile gives for
// that source: the same records, the same field numbers, the same faults on the same lines.
#include <gtest/gtest.h>

#include <functional>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/one_source_compiler.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool::testing {
namespace {

// ENTRY starts with a header as long as one of its field records. SCREEN starts with one whole
// record of 87 bytes, so line n begins at n * 87.
constexpr std::size_t entryHeader = 32, entryRecord = 32, screenRecord = 87;

// The sample's sources without the field numbers the pages assert (NAME@14) and without the
// templates, which name nearly every field: a page that gains or loses a field then moves the
// numbers of the pages after it without faults there.
SourceFiles sampleWithoutAssertedNumbers() {
    SourceFiles sources = readSourceFiles(sampleSource("zru"));
    // Taken out before the loop, so only pages are left to be rewritten below.
    std::erase_if(sources, [](const auto& source) { return source.first.ends_with(".print"); });
    for (auto& [name, bytes] : sources) {
        if (!name.ends_with(".page")) continue;
        std::string text;
        for (std::string line : splitSourceLines(bytes)) {
            const auto at = line.find('@');
            // Only an "@" inside the first word counts: "LAST@1 51" becomes "LAST 51". Section
            // headers have it at position 0, and in an indented drawing a space comes first, so
            // both stay. With no space in the line, everything from the "@" on is cut.
            if (at != std::string::npos && at > 0 && at < line.find(' ') && line[0] != '#')
                line.erase(at, line.find(' ') - at);
            text += line + "\n";
        }
        bytes = text;
    }
    return sources;
}

// Notes are left out, so an empty text means no faults, and the result can be compared directly
// with the expected lines.
std::string listed(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems)
        if (!problem.note) text += describe(problem) + "\n";
    return text;
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::string line : splitSourceLines(bytes)) {
        // Data files end their lines with CR LF. The CR goes, so that the lines compare as plain
        // text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// What the whole compile gives of one page: its STATS and SKIP lines, its ENTRY and SCREEN records.
struct PageRecords {
    std::string stats, skip, entry, screen;
    bool operator==(const PageRecords&) const = default;
};

// Cuts one page, counted from 0, out of the files of a whole compile. Its STATS line follows the
// two counts and says where to cut. "6,6,6,6" gives ENTRY from 32 + 32 * 5 = 192 for 32 bytes, and
// SCREEN from 87 * 6 = 522 for 87 bytes.
PageRecords recordsOfPage(const OutputFiles& files, std::size_t page) {
    const std::string stats = linesOf(files.at("STATS.ZRU")).at(page + 2);
    int firstLine = 0, lastLine = 0, firstField = 0, lastField = 0;
    std::sscanf(stats.c_str(), "%d,%d,%d,%d", &firstLine, &lastLine, &firstField, &lastField);
    return {stats, linesOf(files.at("SKIP.ZRU")).at(page),
            files.at("ENTRY.ZRU").substr(entryHeader + entryRecord * (firstField - 1), entryRecord * (lastField - firstField + 1)),
            files.at("SCREEN.ZRU").substr(screenRecord * firstLine, screenRecord * (lastLine - firstLine + 1))};
}

// The same of the files of a page compiled alone: its records alone after the headers.
PageRecords recordsAlone(const OutputFiles& files) {
    // The page's records come straight after the headers here, yet its STATS line must still carry
    // the line and field numbers of the whole set. Comparing that line as text checks this.
    return {linesOf(files.at("STATS.ZRU")).at(2), linesOf(files.at("SKIP.ZRU")).at(0), files.at("ENTRY.ZRU").substr(entryHeader),
            files.at("SCREEN.ZRU").substr(screenRecord)};
}

std::size_t pageIndex(const SourceFiles& sources, const std::string& name) {
    // Counts the pages whose names sort before this one, as pages are numbered in name order. An
    // added 015-more.page falls between 01-name.page and the pages starting with 02, because "-"
    // sorts before "5".
    std::size_t index = 0;
    for (const auto& [other, bytes] : sources) index += other.ends_with(".page") && other < name;
    return index;
}

// Compiles each source unchanged against the set it came from. One compiler object serves them
// all, so a source must not leave anything behind that alters the next.
TEST(OneSourceCompiler, EverySourceOfTheSampleGivesWhatTheWholeCompileGives) {
    const SourceFiles sources = readSourceFiles(sampleSource("zru"));
    Problems wholeProblems;
    const OutputFiles whole = compileSources(sources, "zru", wholeProblems);
    const OneSourceCompiler rest(sources);
    // A fault already in the sample would make the comparisons below meaningless, so the test
    // stops here.
    ASSERT_EQ(listed(rest.problems()), "");
    int prints = 0;
    for (const auto& [name, bytes] : sources) {
        Problems problems;
        const OutputFiles alone = rest.compile(name, bytes, problems);
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : describe(problems[0]));
        if (name.ends_with(".page")) {
            EXPECT_TRUE(recordsAlone(alone) == recordsOfPage(whole, pageIndex(sources, name))) << name;
        } else if (name.ends_with(".print")) {
            // A template compiled alone is written as PRINT1, while the whole compile numbers
            // templates in the order of their names. The counter follows that order as the loop
            // goes.
            EXPECT_EQ(alone.at("PRINT1.ZRU"), whole.at("PRINT" + std::to_string(++prints) + ".ZRU")) << name;
        } else {
            // These sources may give more than one file, and each has to equal its counterpart.
            // Without this check a source that gave nothing would pass the loop.
            EXPECT_FALSE(alone.empty()) << name;
            for (const auto& [file, written] : alone) EXPECT_TRUE(written == whole.at(file)) << name << " " << file;
        }
    }
}

// A source changed (or added) compiled alone, and the whole set compiled with the same change.
struct Change {
    const char* what;
    std::string name;
    std::function<void(std::string&)> edit;
    std::string faults;  // of both compiles, one a line
};

// Changes the first match only. ASSERT leaves just this helper, so the edit goes on after a
// missing text, but the test is marked as failed.
void replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}


// Each case moves field numbers or breaks a reference across files, where a source compiled alone
// could go wrong by using what the old version of it gave.
TEST(OneSourceCompiler, AChangedSourceAloneMatchesTheWholeCompileWithTheChange) {
    const std::vector<Change> changes = {
        {"a page with one field more, jumping to a field of the page after it", "01-name.page",
         [](std::string& page) {
             // The drawing and the field table must gain the field together, as their counts have
             // to agree. HOME_STREET is on the next page, so its number goes up by one and the new
             // field's jump must use the new number.
             replace(page, "CALLED [_______________]", "CALLED [_______________] [_]");
             replace(page, "LENA\n", "LENA\nLAST_ONE 62 - - HOME_STREET 1 00 000 11\n");
         },
         ""},
        {"a page with one field fewer, its skip rule on a field after it", "01-name.page",
         [](std::string& page) {
             replace(page, " OTHER NAMES USED ON SCHOOL RECORDS [_________________________]", "");
             // Removes the table from the FORMER_NAME row up to the start of BIRTH_MONTH, to match
             // the field taken from the drawing. The fields after it move down by one, and so must
             // the number in the skip rule.
             replace(page, page.substr(page.find("FORMER_NAME"), page.find("BIRTH_MONTH") - page.find("FORMER_NAME")), "");
             replace(page, "browse ", "skip if-empty HOME_STREET\nbrowse ");
         },
         ""},
        {"a page added between two, jumping to a field of the page after it", "015-more.page",
         [](std::string& page) {
             // The name is new to the sample, so the text starts out empty and is set as a whole.
             page = "browse  More about you\n@screen\n CITY [_______]\n@fields\nCITY_AGAIN 60 - - HOME_STREET 1 00 000 12\n";
         },
         ""},
        {"a field name an earlier page gives", "02-home-address-and-telephone.page",
         [](std::string& page) { replace(page, "HOME_STREET ", "LAST_NAME   "); },
         "02-home-address-and-telephone.page:36:1: field name LAST_NAME is already field 2\n"},
        {"a field name the page it replaces gave is gone", "02-home-address-and-telephone.page",
         [](std::string& page) {
             // The new name has the same width, so the table's columns stay put. The unchanged
             // sample still has HOME_STREET on this page, and the compiler must not find it there.
             // In "skip if-empty HOME_STREET" the name starts at column 15, which the expected
             // fault gives.
             replace(page, "HOME_STREET ", "HOME_ROAD   ");
             replace(page, "browse ", "skip if-empty HOME_STREET\nbrowse ");
         },
         "02-home-address-and-telephone.page:2:15: no field named HOME_STREET\n"},
        {"a code table wider than the fields that describe its codes", "15-countries.codes",
         [](std::string& table) { replace(table, "NAME 30", "NAME 31"); },
         "02-home-address-and-telephone.page:47: the description (the columns after the code) of table 15 is 31 "
         "wide, this field 30: make the description (the columns after the code) narrower or the field wider\n"
         "03-major.page:51: the description (the columns after the code) of table 15 is 31 wide, this field 30: "
         "make the description (the columns after the code) narrower or the field wider\n"},
        {"a code table without a list a field picks from", "15-countries.codes",
         [](std::string& table) { replace(table, "@list 151", "@list 152"); },
         "03-major.page:50: no pick list 151 in the code tables\n"},
        {"a code table given a number another table has", "16-states.codes",
         [](std::string& table) {
             // Two faults come from one edit: the table number clashes with 15-countries.codes,
             // and list 160 is gone for a page that picks from it. That second fault lies in a
             // file that was not edited.
             replace(table, "@table 16", "@table 15");
             replace(table, "@list 160", "@list 152");
         },
         "16-states.codes:2: table 15 is also in 15-countries.codes\n"
         "05-parent-or-guardian.page:32: no pick list 160 in the code tables\n"},
    };
    // Pages gain and lose fields below, and asserted numbers on later pages would then report
    // faults that have nothing to do with the change.
    const SourceFiles sample = sampleWithoutAssertedNumbers();
    const OneSourceCompiler rest(sample);
    ASSERT_EQ(listed(rest.problems()), "");
    for (const Change& change : changes) {
        SourceFiles changed = sample;
        // Indexing adds an empty source when the name is not in the sample, which is how a page
        // gets added.
        change.edit(changed[change.name]);
        Problems aloneProblems, wholeProblems;
        const OutputFiles alone = rest.compile(change.name, changed[change.name], aloneProblems);
        const OutputFiles whole = compileSources(changed, "zru", wholeProblems);
        // The expected text is complete and in order, so one fault too many fails as surely as one
        // missing.
        EXPECT_EQ(listed(aloneProblems), change.faults) << change.what;
        // Records are compared for pages without faults. For code tables and faulty pages the
        // check ends with the fault text.
        if (!change.name.ends_with(".page") || !change.faults.empty()) continue;
        EXPECT_EQ(listed(wholeProblems), "") << change.what;
        if (!whole.empty())
            EXPECT_TRUE(recordsAlone(alone) == recordsOfPage(whole, pageIndex(changed, change.name))) << change.what;
    }
}

}  // namespace
}  // namespace tov::datatool::testing
