// The compiler's messages to an author: each one-line fault in the skeleton application gives one
// message that says what to change, on the line that has the fault.
#include <gtest/gtest.h>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/skeleton.hpp"

namespace tov::datatool::testing {
namespace {

struct Fault {
    const char* what;
    std::string file, written, mistaken;
    std::string expected;   // every problem the compiler reports, one a line
};

std::string compileWith(const Fault& fault) {
    SourceFiles sources = newApplicationSources();
    std::string& text = sources.at(fault.file);
    const auto at = text.find(fault.written);
    if (at == std::string::npos) return "the skeleton has no " + fault.written;
    text.replace(at, fault.written.size(), fault.mistaken);
    Problems problems;
    compileSources(sources, "app", problems);
    std::string reported;
    for (const Problem& problem : problems) reported += describe(problem) + "\n";
    return reported;
}

const std::string kPage = "1-applicant.page";
const std::string kStateLine = "STATE          54     -  -    -    0    09   999     1    CA";

// A description field for the state, looked up in a table whose columns may not fit it.
SourceFiles withStateNames(const std::string& columns) {
    SourceFiles sources = newApplicationSources();
    sources["16-states.codes"] = "@table 16\n@columns " + columns + "\nCA | CALIFORNIA\nNV | NEVADA\n";
    std::string& page = sources[kPage];
    page.replace(page.find(" STATE OF RESIDENCE [__]"), 24, " STATE OF RESIDENCE [__] [______________]");
    page.replace(page.find("CHECK_GATE"), 0, "STATE_NAME     54     -  -    -    0    06   STATE/16 1\n");
    return sources;
}

TEST(AuthorMessages, OneFaultOneMessageOnItsLine) {
    const std::vector<Fault> faults = {
        {"a tab among the columns", kPage, "FIRST_NAME     52", "FIRST_NAME\t52",
         "1-applicant.page:20:11: tab character; use blanks so that columns are unambiguous\n"},
        {"a name in lower case", kPage, "FIRST_NAME     52", "First_Name     52",
         "1-applicant.page:20:1: names must be upper case: FIRST_NAME\n"},
        {"an unknown jump target", kPage, kStateLine, "STATE          54     -  -    NOPE 1    09   999     1    CA",
         "1-applicant.page:24:31: no field named NOPE\n"},
        {"an unknown source field", kPage, kStateLine, "STATE          54     -  -    -    0    06   NOPE/15 1    CA",
         "1-applicant.page:24:46: no field named NOPE\n"},
        {"a field without its closing bracket", kPage, " STATE OF RESIDENCE [__]", " STATE OF RESIDENCE [__",
         "1-applicant.page:12:21: this '[' makes no field: a field is '[', one '_' for each character, ']'\n"},
        {"a field without its opening bracket", kPage, " STATE OF RESIDENCE [__]", " STATE OF RESIDENCE __]",
         "1-applicant.page:12:23: this ']' makes no field: a field is '[', one '_' for each character, ']'\n"},
        {"a type code the program does not know", kPage, kStateLine,
         "STATE          54     -  -    -    0    99   999     1    CA",
         "1-applicant.page:24:41: note: type code 99 has no meaning to the program: a plain field without a check "
         "(codes are 00-36, 51-55 and 60; see FORMAT.md)\n"},
        {"a browse line longer than the directory's", kPage, "browse  Your name, birth date and state",
         "browse  Your name, birth date and the state where you live now",
         "1-applicant.page:2:1: note: browse text of 54 characters; the page directory shows 41 and cuts the rest\n"},
    };
    for (const Fault& fault : faults) EXPECT_EQ(compileWith(fault), fault.expected) << fault.what;
}

TEST(AuthorMessages, ACodeTableTooWideOrTooNarrowSaysWhichSide) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CODE 3, NAME 14", "the code column of table 16 is 3 wide, the source field 2: make the code column "
                            "narrower or the field wider"},
        {"CODE 2, NAME 12", "the description (the columns after the code) of table 16 is 12 wide, this field 14: "
                            "make the description (the columns after the code) wider or the field narrower"},
    };
    for (const auto& [columns, message] : cases) {
        Problems problems;
        compileSources(withStateNames(columns), "app", problems);
        ASSERT_EQ(problems.size(), 1u) << columns;
        EXPECT_EQ(problems[0].message, message);
        EXPECT_EQ(problems[0].file, kPage);
    }
}

// The sample's field 391 is one the program fills when printing; as a plain field it is noted.
TEST(AuthorMessages, AFieldTheProgramWritesIsNotedWhenNotMadeForIt) {
    SourceFiles sources = readSourceFiles(sampleSource("zru"));
    std::string& page = sources.at("17-summary-for-printing.page");
    const std::string aid = "AID_SUMMARY@391        336 -     -     -                  0    24";
    ASSERT_NE(page.find(aid), std::string::npos);
    page.replace(page.find(aid) + aid.size() - 2, 2, "00");
    Problems problems;
    compileSources(sources, "zru", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].note);
    EXPECT_EQ(problems[0].message,
              "field 391 is written by the program when printing (from field 92): make it type 24, or move this field");
}

TEST(AuthorMessages, NotesDoNotStopTheCompiler) {
    SourceFiles sources = newApplicationSources();
    sources[kPage].replace(sources[kPage].find(kStateLine), kStateLine.size(),
                           "STATE          54     -  -    -    0    99   999     1    CA");
    Problems problems;
    EXPECT_FALSE(compileSources(sources, "app", problems).empty());
    EXPECT_FALSE(hasErrors(problems));
}

}  // namespace
}  // namespace tov::datatool::testing
