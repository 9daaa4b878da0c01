// The compiler's messages to an author: each one-line fault in the skeleton application gives one
// message that says what to change, on the line that has the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/skeleton.hpp"

namespace tov::datatool::testing {
namespace {

// One edit and its outcome: the first `written` in `file` becomes `mistaken`, and the report must
// then equal `expected`. Each line of `expected` ends in a line feed, as compileWith puts one
// behind every problem.
struct Fault {
    const char* what;
    std::string file, written, mistaken;
    std::string expected;   // every problem the compiler reports, one a line
};

// Takes the sources by value, so an edit never reaches the next case. The whole report is returned
// as one text, so that comparing it also catches a second message nobody expected.
std::string compileWith(const Fault& fault, SourceFiles sources = newApplicationSources()) {
    std::string& text = sources.at(fault.file);
    const auto at = text.find(fault.written);
    // A text that is no longer in the page comes back as the report, so the case fails with the
    // reason instead of passing over an edit that was not made. A file name that is not among the
    // sources makes at() throw.
    if (at == std::string::npos) return "the skeleton has no " + fault.written;
    text.replace(at, fault.written.size(), fault.mistaken);
    Problems problems;
    compileSources(sources, "app", problems);
    std::string reported;
    for (const Problem& problem : problems) reported += describe(problem) + "\n";
    return reported;
}

const std::string kPage = "1-applicant.page";
// Must match the page character for character, since it is searched for there. Its columns give
// the places in the expected messages: the jump target starts at column 31, the type at 41, the
// source or table at 46. A replacement has to keep these positions for the item it changes, so
// NOPE takes the place of the dash and three of the four blanks behind it.
const std::string kStateLine = "STATE          54     -  -    -    0    09   999     1    CA";

// A description field for the state, looked up in a table whose columns may not fit it.
SourceFiles withStateNames(const std::string& columns) {
    // Builds three parts that have to agree: a code table numbered 16, a box of 14 characters
    // behind the state's on the screen, and a line for that box among the fields. With "CODE 2,
    // NAME 14" the widths fit, as the state field has 2 characters and the new one 14; the tests
    // pass other widths to upset one side at a time.
    SourceFiles sources = newApplicationSources();
    sources["16-states.codes"] = "@table 16\n@columns " + columns + "\nCA | CALIFORNIA\nNV | NEVADA\n";
    std::string& page = sources[kPage];
    // The 24 characters replaced are the whole searched text, from the leading blank to the
    // closing bracket. The screen keeps its number of lines, so the field lines below it do not
    // move.
    page.replace(page.find(" STATE OF RESIDENCE [__]"), 24, " STATE OF RESIDENCE [__] [______________]");
    page.replace(page.find("CHECK_GATE"), 0, "STATE_NAME     54     -  -    -    0    06   STATE/16 1\n");
    return sources;
}

// The columns in the expected texts can be counted from the edited lines. FIRST_NAME has 10
// characters, so the tab behind it is at column 11. In the screen line the '[' is at column 21;
// when it is dropped, the two underscores move to 21 and 22 and the ']' to 23. Since the whole
// report is compared, an error that led to a second message further on would fail its case.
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
        {"a marker number no field could have", "1-application.print", "@&STATE ", "@&99999999999 ",
         "1-application.print:4:59: marker @&99999999999 names no field\n"},
        {"a browse line longer than the directory's", kPage, "browse  Your name, birth date and state",
         "browse  Your name, birth date and the state where you live now",
         "1-applicant.page:2:1: note: browse text of 54 characters; the page directory shows 41 and cuts the rest\n"},
    };
    for (const Fault& fault : faults) EXPECT_EQ(compileWith(fault), fault.expected) << fault.what;
}

// The two cases miss on opposite sides. A code column of 3 is too wide for the state field of 2,
// and a description of 12 is too narrow for the box of 14, so the advice turns round as well. Both
// must be reported on the page that uses the table, not in the file of the table.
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
        // Stops the test before problems[0] is read from an empty list; it also holds each case to
        // a single message.
        ASSERT_EQ(problems.size(), 1u) << columns;
        EXPECT_EQ(problems[0].message, message);
        EXPECT_EQ(problems[0].file, kPage);
    }
}

// Numbers no width or field can be, or none where one is wanted: a fault on the line like any other.
TEST(AuthorMessages, ANumberOutOfAnyRangeIsAFaultOfItsLine) {
    // The first width has twenty digits, beyond even a 64-bit integer, so it shows that such a
    // number ends in the ordinary message instead of an overflow or an exception. Its place is
    // column 10 because "@columns " takes up the first nine.
    const std::vector<std::tuple<const char*, SourceFiles, std::string>> cases = {
        {"a column twenty digits wide", withStateNames("CODE 39999999999999999999, NAME 14"),
         "16-states.codes:2:10: expected 'NAME WIDTH' with a width 1-99"},
        {"a description field whose source field is blanks", [] {
             SourceFiles sources = withStateNames("CODE 2, NAME 14");
             // The new text has the same 8 characters as STATE/16, two of them blanks at the end,
             // so the item behind it keeps its column.
             sources[kPage].replace(sources[kPage].find("STATE/16"), 8, ".../16  ");
             return sources;
         }(),
         "1-applicant.page:25: the source field of a description field must be on its page"},
    };
    for (const auto& [what, sources, expected] : cases) {
        Problems problems;
        compileSources(sources, "app", problems);
        // Only the first problem is compared here; further ones may follow it, unlike in the tests
        // that compare the whole report.
        ASSERT_FALSE(problems.empty()) << what;
        EXPECT_EQ(describe(problems[0]), expected) << what;
    }
}

// The sample's field 391 is one the program fills when printing; as a plain field it is noted.
TEST(AuthorMessages, AFieldTheProgramWritesIsNotedWhenNotMadeForIt) {
    SourceFiles sources = readSourceFiles(sampleSource("zru"));
    std::string& page = sources.at("17-summary-for-printing.page");
    const std::string aid = "AID_SUMMARY@391        336 -     -     -                  0    24";
    // Has to come before the edit. If the line were not found, npos plus the length less 2 would
    // wrap round to a small position, and two characters near the start of the page would be
    // overwritten without any error.
    ASSERT_NE(page.find(aid), std::string::npos);
    // The type is the last two characters of the searched text, so 24 becomes 00 and the rest of
    // the line stays.
    page.replace(page.find(aid) + aid.size() - 2, 2, "00");
    Problems problems;
    compileSources(sources, "zru", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].note);
    EXPECT_EQ(problems[0].message,
              "field 391 is written by the program when printing (from field 92): make it type 24, or move this field");
}

// Each number the program reads or writes in a fixed way, given a use that does not fit it in a
// line of the sample, is noted on that line; as the sample uses it, it is not (the sample is clean).
TEST(AuthorMessages, AFixedFieldNumberGivenAnotherUseIsNoted) {
    const std::string sample = "zru";
    // Each entry changes one line of the sample so that a field number with a fixed meaning gets a
    // use that does not suit it. The sample itself compiles without a message, so the expected
    // line is the whole report. Most edits change the list or type at the end of a field line; the
    // citizenship case widens a box on the screen instead. The school name case takes one
    // character out of its box and adds a blank behind it, so the next box stays in its column.
    const std::vector<Fault> faults = {
        {"a country field with a list that has no US", "02-home-address-and-telephone.page",
         "HOME_COUNTRY@15        64  -     -     -                  0    60   150",
         "HOME_COUNTRY@15        64  -     -     -                  0    60   160",
         "02-home-address-and-telephone.page:37: note: field 15 is a country to the program: a choice from its list "
         "other than US passes over fields 16 and 17: give the list the code US, or move this field\n"},
        {"the same for the parent's country", "05-parent-or-guardian.page",
         "PARENT_COUNTRY@64      96  -     -     -                  0    60   150",
         "PARENT_COUNTRY@64      96  -     -     -                  0    60   160",
         "05-parent-or-guardian.page:31: note: field 64 is a country to the program: a choice from its list other "
         "than US passes over fields 65 and 66: give the list the code US, or move this field\n"},
        {"a required field where Enter passes over US addresses", "02-home-address-and-telephone.page",
         "HOME_PROVINCE@20       69  -     -     -                  0    00   000",
         "HOME_PROVINCE@20       69  -     -     -                  0    01   000",
         "02-home-address-and-telephone.page:42: note: Enter passes over field 20 while field 15 is US (the program "
         "keeps it for addresses abroad), yet every applicant must answer it: make it optional, or move this field\n"},
        {"the same on the mailing address", "03-major.page", "MAIL_PROVINCE@38       84  -     -     -                  0    00",
         "MAIL_PROVINCE@38       84  -     -     -                  0    01",
         "03-major.page:44: note: Enter passes over field 38 while field 33 is US (the program keeps it for addresses "
         "abroad), yet every applicant must answer it: make it optional, or move this field\n"},
        {"a citizenship field that is no tick box", "03-major.page", " US CITIZEN [_] ", " US CITIZEN [__] ",
         "03-major.page:48: note: field 42 is read when printing: X there makes field 392 'United States of America', "
         "otherwise 392 copies field 45; make it a tick box, or move this field\n"},
        {"an aid choice that is a tick box", "07-graduation-and-financial-aid.page",
         "FIN_AID_CHOICE@92      271 -     -     -                  0    25",
         "FIN_AID_CHOICE@92      271 -     -     -                  0    00",
         "07-graduation-and-financial-aid.page:28: note: field 92 is read as the aid choice, 1 or 2 (type 25 checks "
         "it; printing fills field 391 from it), but a tick box stores X: make it a field of one character of "
         "another type, or move this field\n"},
        {"a programme code typed in", "06-special-programs.page",
         "PROGRAM1_CODE@84       264 -     -     -                  0    60   411",
         "PROGRAM1_CODE@84       264 -     -     -                  0    00   000",
         "06-special-programs.page:35: note: field 84 is checked as a programme code: the codes 153, 224, 486, 555, "
         "673, 873, 907, 909, 913, 914 and 939 need answers in fields 77 and 80-83; make it a pick list of "
         "programmes, or move this field\n"},
        {"a school name narrower than the program cuts it", "09-high-schools-attended.page",
         " [______] [___________________________] [", " [______] [__________________________]  [",
         "09-high-schools-attended.page:24: note: the program cuts the values of field 105's pick list as a "
         "school's: the second to 27 characters, the third to 17 with ' CA' added; make fields 106 and 107 27 and "
         "20 wide for them, return one value, or move this field\n"},
        {"a down target the program does not follow", "02-home-address-and-telephone.page",
         "HOME_STREET@14         63  -     -", "HOME_STREET@14         63  -     3",
         "02-home-address-and-telephone.page:36: note: Down on field 14 always goes to field 15 (a rule of the "
         "program), not to the field its line names: give it no down target (-), or move this field\n"},
        {"field 373 not the check gate", "15-activities-and-honors.page",
         "CHECK_GATE@373         323 -     -     -                  0    51",
         "CHECK_GATE@373         323 -     -     -                  0    00",
         "15-activities-and-honors.page:46: note: a check pass started on field 373 goes on at field 374 on the "
         "next page, as behind the program's check gate: make field 373 the check gate (type 51), or move this "
         "field\n"},
        {"a field the program fills when printing", "17-summary-for-printing.page",
         "CITIZENSHIP_SUMMARY@392 337 -     -     -                  0    24",
         "CITIZENSHIP_SUMMARY@392 337 -     -     -                  0    00",
         "17-summary-for-printing.page:33: note: field 392 is written by the program when printing (from fields 42 "
         "and 45): make it type 24, or move this field\n"},
        {"a field a two-value list writes", "17-summary-for-printing.page",
         "SAT_CENTRE_NAME@393    338 -     -     -                  0    24",
         "SAT_CENTRE_NAME@393    338 -     -     -                  0    00",
         "17-summary-for-printing.page:34: note: the pick list of field 94 writes its second value into field 393: "
         "make it type 24, or move this field\n"},
    };
    // The sample is read anew for each fault, so every case starts from unchanged pages and shows
    // the effect of its own edit alone.
    for (const Fault& fault : faults) EXPECT_EQ(compileWith(fault, readSourceFiles(sampleSource(sample))), fault.expected) << fault.what;
}

// The rules of types 21, 23, 25, 30-32 and 55 read fixed fields of the sample's numbering; on
// another field, or in an application without those fields, they are noted.
TEST(AuthorMessages, ARuleOfFixedFieldsElsewhereIsNoted) {
    // Pairs of a type code and the note it must bring when given to the skeleton's STATE field.
    // That field is none of those the rules belong to, so types 21, 25 and 30 to 32 are told which
    // field to move to. Types 23 and 55 need fields or a page the skeleton lacks altogether, so
    // their notes only advise another type.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"21", "type 21 checks the code in field 69 against CHECK3.QSV (without one, fields 63-68 must be empty), "
               "not this field's answer: give type 21 to field 69, or another type to this field"},
        {"25", "type 25 checks that field 92 is 1 or 2, not this field's answer: give type 25 to field 92, or "
               "another type to this field"},
        {"30", "type 30 checks the code of field 32 against CHECK1.QSV and reports on field 54, not this field's "
               "answer: give type 30 to field 54, or another type to this field"},
        {"31", "type 31 checks the first answered of fields 47-52 against the first of 53-60 in CHECK2.QSV and "
               "reports on field 55, not this field's answer: give type 31 to field 55, or another type to this "
               "field"},
        {"32", "type 32 checks the units of fields 186-355 against the standing fields 47-52 and reports on field "
               "48, not this field's answer: give type 32 to field 48, or another type to this field"},
        {"23", "type 23 reads fields 50-52, 78, 127, 128 and 131 (class standing, grade average and units), which "
               "this application does not have: give this field another type"},
        {"55", "type 55 copies fields 144-180 into 183-237 and goes to page 13, which this application does not "
               "have: give this field another type"},
    };
    for (const auto& [type, note] : cases) {
        // The two digits go in at column 41, where kStateLine has 09, and everything else on the
        // line stays. `what` is left empty because the type itself labels a failure.
        const Fault fault{"", kPage, kStateLine, "STATE          54     -  -    -    0    " + type + "   999     1    CA",
                          "1-applicant.page:24: note: " + note + "\n"};
        EXPECT_EQ(compileWith(fault), fault.expected) << type;
    }
}

// The skeleton with pages of one-character fields after its own, numbered 9 to `last`, 125 a
// page; `lines` gives some of them a line of their own (the rest are plain tick boxes).
struct LongApplication {
    SourceFiles sources = newApplicationSources();
    std::map<int, std::string> placeOf;   // field number -> "FILE:LINE"

    // Fills whole pages first and leaves the rest to the last one. With `last` 94 there is one
    // page, 2-more.page, holding fields 9 to 94. With 606 there are five: four of 125 fields, up
    // to 508, and 6-more.page with the remaining 98.
    LongApplication(int last, const std::map<int, std::string>& lines) {
        constexpr int kFieldsPerPage = 125, kBoxesPerRow = 19;
        for (int first = 9, page = 2; first <= last; first += kFieldsPerPage, ++page) {
            const int count = std::min(kFieldsPerPage, last - first + 1);
            const std::string file = std::to_string(page) + "-more.page";
            std::string text = "browse  More\n@screen\n";
            for (int row = 0; row * kBoxesPerRow < count; ++row) {
                // A box with its blank takes 4 columns, so 19 of them make a row of 76 and stay
                // within a screen of 80. A page of 125 boxes needs seven rows, the last with 11.
                for (int k = 0; k < kBoxesPerRow && row * kBoxesPerRow + k < count; ++k) text += " [_]";
                text += "\n";
            }
            text += "@fields\n";
            int lineNumber = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
            for (int field = first; field < first + count; ++field) {
                // Field lines follow the order of the boxes, one each, which is how a line given
                // in `lines` reaches the box with its number. The dash in front leaves the field
                // without a name.
                text += lines.count(field) ? lines.at(field) : "-  51  -  -  -  0  00  000  1";
                text += "\n";
                placeOf[field] = file + ":" + std::to_string(++lineNumber);
            }
            sources[file] = text;
        }
    }

    // Compiles the sources as they are at the time of the call, so a test must add its own files,
    // such as a code table, before calling it.
    std::string notes() {
        Problems problems;
        compileSources(sources, "app", problems);
        std::string reported;
        for (const Problem& problem : problems) reported += describe(problem) + "\n";
        return reported;
    }
};

// Numbers the sample's own numbering cannot show misused: a two-value list on field 94 in an
// application without field 393, and fields 606-610 beside the rules that keep values there.
TEST(AuthorMessages, FixedNumbersOfALongApplication) {
    // Everything the two cases share; only the @return line differs. Returning CODE and NAME gives
    // field 94 a second value, whose fixed place, 393, is beyond the last field of this
    // application. Returning CODE alone has to pass without a note, which shows that the note
    // comes from the second value and not from the list.
    const std::string centres = "@table 99\n@columns CODE 1, NAME 10\n@list 991\n@title CENTRE\n@show CODE NAME\n";
    const std::string centreLine = "CENTRE  51  -  -  -  0  60  991  1";
    LongApplication twoValues(94, {{94, centreLine}});
    twoValues.sources["99-centres.codes"] = centres + "@return CODE NAME\nA | FRESNO\n";
    EXPECT_EQ(twoValues.notes(), twoValues.placeOf[94] +
                                     ": note: the pick list of field 94 returns two values: the program stores the "
                                     "second in field 393, which this application does not have, not in field 95; "
                                     "return one value, or move this field\n");
    LongApplication oneValue(94, {{94, centreLine}});
    oneValue.sources["99-centres.codes"] = centres + "@return CODE\nA | FRESNO\n";
    EXPECT_EQ(oneValue.notes(), "");

    // Gives suitable types to the fields whose numbers would bring notes of their own as plain
    // tick boxes. Without them the report of the first application below would not be empty, and
    // the one after it would hold more than the line it is compared with.
    const std::map<int, std::string> fitting = {{92, "-  51  -  -  -  0  53  000  1"},
                                                {373, "-  51  -  -  -  0  51  000  1"},
                                                {391, "-  51  -  -  -  0  24  000  1"},
                                                {392, "-  51  -  -  -  0  24  000  1"}};
    LongApplication withoutTheRules(606, fitting);
    EXPECT_EQ(withoutTheRules.notes(), "");
    std::map<int, std::string> withRule52 = fitting;
    // The rule goes on field 400, far from field 606, to show that its presence anywhere in the
    // application is what makes 606 a problem. The same application without it has just been shown
    // to bring no note.
    withRule52[400] = "-  51  -  -  -  0  52  000  1";
    LongApplication withTheRules(606, withRule52);
    EXPECT_EQ(withTheRules.notes(), withTheRules.placeOf[606] +
                                        ": note: field 606 holds a value the program keeps for the rules of types 23 "
                                        "and 52: move this field, or use neither type\n");
}

TEST(AuthorMessages, NotesDoNotStopTheCompiler) {
    SourceFiles sources = newApplicationSources();
    sources[kPage].replace(sources[kPage].find(kStateLine), kStateLine.size(),
                           "STATE          54     -  -    -    0    99   999     1    CA");
    Problems problems;
    // Type 99 brings a note, as the first test shows. Here the compiled result must still hold
    // something, and hasErrors must not count the note as an error.
    EXPECT_FALSE(compileSources(sources, "app", problems).empty());
    EXPECT_FALSE(hasErrors(problems));
}

}  // namespace
}  // namespace tov::datatool::testing
