// The print menu and the print engine in the whole program, on the print fixture: fields
// 1-12 on page 1, field 13 on page 2, and three templates (PRINT1 prints field 12 in a NAME
// line and field 1 beside slot 0, PRINT2 a line "SECOND", PRINT3 a line "THIRD" with page ends).
#include <gtest/gtest.h>

#include <map>

#include "console/dos_error.hpp"
#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

using console::characterKey;

// Used for the heading on row 1 and also for the prompt on row 24; the choices between them have
// kMenuColour.
constexpr console::Colour kHeadingColour{6, 0};
constexpr console::Colour kMenuColour{7, 0};

// "END  PAGE" with two blanks is not a page end, so it is expected as printed text.
const std::string kThird = "THIRD\r\n\f\r\nEND  PAGE\r\n\f";

// APP95: line i holds the answer of field i.
std::string savedApplication(const std::map<int, std::string>& answers) {
    std::string text;
    // The position of a line gives its field number, so a field without an answer still needs its
    // empty line; leaving it out would shift all later answers.
    for (int i = 1; i <= 396; ++i) text += (answers.count(i) ? answers.at(i) : "") + "\r\n";
    return text;
}

// The program on the print fixture, with the keys of the print menu.
class PrintRun {
public:
    // Every PrintRun has a harness of its own, so a loop that makes one per case starts with a new
    // program and an empty printer.
    explicit PrintRun(const std::filesystem::path& source = fixturePath("printing/fixtures/print")) : h(source) {}

    void answer(const std::map<int, std::string>& answers) {
        writeFile(h.driveA(), "APP95.TST", savedApplication(answers));
    }
    // ASSERT_EQ returns only from this function, so after a failure the calling test goes on.
    // Tests with a local PrintRun assert on h.run() themselves and stop there.
    void run() { ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump(); }
    // F4, the choice, the copies key and the key for the printer.
    void print(char choice, const console::Key& copies = keys::Enter) {
        // These calls only queue keys; nothing is printed until the program runs. The choice is a
        // single character, so entry 10 of a long menu cannot be picked this way.
        h.press(keys::F4);
        h.type(std::string(1, choice));
        h.press(copies);
        h.press(characterKey(' '));
    }
    bool showsMenu() const { return h.text(1, 35, 10) == "PRINT MENU"; }
    // Always 30 columns, which is why the expected messages are padded with blanks.
    std::string messageLine() const { return h.text(2, 1, 30); }

    EngineHarness h;
};

// Inheriting from PrintRun lets the tests use `h`, print and run directly. Tests that loop over
// cases use a local PrintRun instead and leave this one idle.
class PrintScenario : public ::testing::Test, public PrintRun {};

// Three templates and the two fixed entries make five, and entry k stands on row 2 + 2k: entry 4
// on row 10 and entry 5 on row 12. Row 14, where a sixth would stand, must be blank.
TEST_F(PrintScenario, ListsTheChoicesDoubleSpacedInItsOwnColours) {
    h.press(keys::F4);
    run();
    EXPECT_TRUE(showsMenu());
    EXPECT_EQ(h.colourAt(1, 35), kHeadingColour);
    EXPECT_EQ(h.text(4, 1, 10), " 1  Names ");
    EXPECT_EQ(h.row(5), std::string(80, ' '));
    EXPECT_EQ(h.text(6, 1, 20), " 2  Second template ");
    EXPECT_EQ(h.text(10, 1, 21), " 4  All of the above ");
    EXPECT_EQ(h.text(12, 1, 42), " 5  Cancel print and return to application");
    EXPECT_EQ(h.row(14), std::string(80, ' '));
    EXPECT_EQ(h.colourAt(4, 2), kMenuColour);
    EXPECT_EQ(h.text(24, 1, 21), "TYPE DESIRED NUMBER  ");
    EXPECT_EQ(h.colourAt(24, 1), kHeadingColour);
}

// The marker for field 12 is four wide: X gets three blanks before it, while the eight letters of
// RAMIREZA run over the blank and three of the four underscores.
TEST_F(PrintScenario, PrintsTheNameLineWithTheAnswerRightAlignedOrOverTheUnderscores) {
    struct Case {
        std::string name;
        std::string nameLine;
    };
    for (const Case& c : {Case{"X", "NAME:    X ____"}, Case{"RAMIREZA", "NAME: RAMIREZA_"}}) {
        PrintRun scenario;
        EngineHarness& h = scenario.h;
        scenario.answer({{1, "ROSA"}, {12, c.name}});
        scenario.print('1');
        ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
        EXPECT_EQ(h.printed(), c.nameLine + "\r\n\f\r\nFIRST: ROSA SLOT 0: [   ]\r\n\f") << c.name;
        EXPECT_EQ(h.printJobs(), 1);
        EXPECT_TRUE(scenario.showsMenu()) << "the menu comes back after the job";
    }
}

TEST_F(PrintScenario, AllOfTheAbovePrintsEveryTemplateItsCopiesBeforeTheNext) {
    answer({{1, "ROSA"}, {2, "B"}, {12, "X"}});
    // Entry 4 is "all of the above" here, and the 2 is the copies key. Copies are not collated:
    // both copies of one template come before the next template.
    print('4', characterKey('2'));
    run();
    const std::string first = "NAME:    X ____\r\n\f\r\nFIRST: ROSA SLOT 0: [   ]\r\n\f";
    const std::string second = "SECOND   B \r\n\f";
    EXPECT_EQ(h.printed(), first + first + second + second + kThird + kThird);
    EXPECT_EQ(h.printJobs(), 1);
}

// Any key other than 1 to 9 means one copy. Unlike a wrong choice it is not refused, and even Esc
// goes on to print.
TEST_F(PrintScenario, TakesTheCopiesFromADigitOneToNine) {
    struct Case {
        console::Key key;
        int copies;
    };
    for (const Case& c : {Case{characterKey('0'), 1}, Case{keys::Enter, 1}, Case{characterKey('a'), 1},
                          Case{keys::Esc, 1}, Case{characterKey('3'), 3}, Case{characterKey('9'), 9}}) {
        PrintRun scenario;
        scenario.print('3', c.key);
        ASSERT_EQ(scenario.h.run(), EngineHarness::Ending::ScriptEnded);
        std::string expected;
        for (int k = 0; k < c.copies; ++k) expected += kThird;
        EXPECT_EQ(scenario.h.printed(), expected) << "copies key " << int(c.key.back());
    }
}

TEST_F(PrintScenario, RefusesKeysThatAreNoChoiceWithABeep) {
    h.press(keys::F4);
    // The menu has five entries, so 6 is the first digit past its end. Each of the five keys must
    // beep once and leave the prompt unchanged.
    for (const console::Key& key : {characterKey('0'), characterKey('x'), characterKey('6'), characterKey('.'), keys::F1})
        h.press(key);
    run();
    EXPECT_EQ(h.beeps(), 5);
    EXPECT_EQ(h.text(24, 1, 21), "TYPE DESIRED NUMBER  ");
    EXPECT_EQ(h.printed(), "");
}

TEST_F(PrintScenario, EscAndCancelLeaveTheMenuForThePageThatWasCurrent) {
    for (const console::Key& key : {keys::Esc, characterKey('5')}) {
        PrintRun scenario;
        // Moving to page 2 first shows that the menu returns to the page it was called from and
        // not simply to page 1.
        scenario.h.press(keys::PgDn);
        scenario.h.press(keys::F4);
        scenario.h.press(key);
        ASSERT_EQ(scenario.h.run(), EngineHarness::Ending::ScriptEnded);
        EXPECT_EQ(scenario.h.text(4, 27, 19), "PRINT TEST PAGE TWO") << scenario.h.screenDump();
        EXPECT_EQ(scenario.h.engine().currentPage, 2);
        EXPECT_EQ(scenario.h.printed(), "");
    }
}

TEST_F(PrintScenario, FillsTheDerivedAnswersOnEveryEntry) {
    // Opening the menu is enough, as no job is started. The lower-case x in 42 does not select the
    // United States, so the country comes from 45.
    answer({{92, "2"}, {42, "x"}, {45, "MEXICO"}});
    h.press(keys::F4);
    run();
    EXPECT_EQ(h.engine().answers[391], "Financing programs only");
    EXPECT_EQ(h.engine().answers[392], "MEXICO");
}

TEST_F(PrintScenario, ShowsThePrinterErrorAndWaitsForAKey) {
    // The script holds no key after the one for the printer, so the run ends with the message
    // still on the screen.
    h.console().printer().failNext(console::dos::OutOfPaper);
    print('2');
    run();
    EXPECT_EQ(messageLine(), "THE PRINTER IS NOT READY      ");
}

TEST_F(PrintScenario, StartsTheJobAgainAfterAPrinterError) {
    answer({{1, "ROSA"}, {2, "B"}});
    // The first two attempts fail before anything is captured, and the third prints the whole job.
    // Without a key for each error the script would end at a message.
    h.console().printer().failNext(console::dos::DeviceTimeout, 2);
    print('4');
    h.press(characterKey(' '), 2);   // one key for each error
    run();
    const std::string first = "NAME:      ____\r\n\f\r\nFIRST: ROSA SLOT 0: [   ]\r\n\f";
    EXPECT_EQ(h.printed(), first + "SECOND   B \r\n\f" + kThird) << "the whole job, once";
    EXPECT_TRUE(showsMenu());
}

TEST_F(PrintScenario, AMissingTemplateEndsTheJobWithFileNotFound) {
    removeFile(h.programDiskette(), "PRINT2.TST");
    print('4');
    run();
    EXPECT_EQ(messageLine(), "FILE NOT FOUND                ");
    // The first template was sent before PRINT2 was looked for, so it stays printed. Unanswered
    // fields leave blanks as wide as their markers.
    EXPECT_EQ(h.printed(), "NAME:      ____\r\n\f\r\nFIRST:      SLOT 0: [   ]\r\n\f");
}

TEST_F(PrintScenario, ATemplateWithoutItsEndFileLineEndsWithAnError) {
    // This replaces the fixture's PRINT3 with one that stops after a page end. Reading past the
    // end of the file has no message of its own here and shows the general one.
    writeFile(h.programDiskette(), "PRINT3.TST", "THIRD\r\nEND PAGE\r\n");
    print('3');
    run();
    EXPECT_EQ(messageLine(), "AN ERROR OCCURRED             ");
}

TEST_F(PrintScenario, AMissingControlFileIsFileNotFound) {
    removeFile(h.programDiskette(), "PRINTCTL.TST");
    // F4 alone brings the error, so the control file is needed as soon as the menu opens.
    h.press(keys::F4);
    run();
    EXPECT_EQ(messageLine(), "FILE NOT FOUND                ");
}

// The fixture with templates 4 to `last` more, each printing one line "Tk".
void addTemplates(SourceFolder& source, int last) {
    // Counting starts after the fixture's three templates, so `last` is also the total number of
    // templates.
    for (int k = 4; k <= last; ++k)
        source.write("9-extra-" + std::to_string(k) + ".print",
                     "@choice Extra " + std::to_string(k) + "\nT" + std::to_string(k) + "\nEND FILE\n");
}

// Seven templates and the two fixed entries make nine. Entry k now stands on row k + 3, so entry 9
// is on row 12 and row 13 is blank.
TEST(LongPrintMenus, SevenChoicesMakeNineEntriesSingleSpaced) {
    SourceFolder source(fixturePath("printing/fixtures/print"));
    // The folder is extended before the harness is built from its path.
    addTemplates(source, 7);
    EngineHarness h(source.path());
    h.press(keys::F4);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.text(4, 1, 9), " 1  Names");
    EXPECT_EQ(h.text(5, 1, 19), " 2  Second template");
    EXPECT_EQ(h.text(11, 1, 20), " 8  All of the above");
    EXPECT_EQ(h.text(12, 1, 10), " 9  Cancel");
    EXPECT_EQ(h.row(13), std::string(80, ' '));
}

TEST(LongPrintMenus, NineIsCancelWithSevenChoices) {
    SourceFolder source(fixturePath("printing/fixtures/print"));
    addTemplates(source, 7);
    EngineHarness h(source.path());
    h.press(keys::F4);
    // With seven templates, 9 is the last entry, 7 + 2, and so cancels.
    h.type("9");
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.text(4, 27, 22), "PRINT TEST APPLICATION") << h.screenDump();
    EXPECT_EQ(h.printed(), "");
}

// Eight templates move "all of the above" to 9 and cancel to 10. A choice is one digit, so cancel
// is shown on row 13 but only Esc does its work.
TEST(LongPrintMenus, WithEightChoicesOnlyEscLeavesAndNinePrintsAllOfThem) {
    SourceFolder source(fixturePath("printing/fixtures/print"));
    addTemplates(source, 8);
    EngineHarness h(source.path());
    h.press(keys::F4);
    h.type("0");   // entry 10 cannot be typed: 0 is refused
    h.press(keys::Esc);
    h.press(keys::F4);
    // The 9 chooses all templates and the blank is the copies key, which is no digit and so means
    // one copy. The blank pressed next is the key for the printer.
    h.type("9 ");
    h.press(characterKey(' '));
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.text(13, 1, 11), " 10  Cancel");
    EXPECT_EQ(h.beeps(), 1);
    const std::string first = "NAME:      ____\r\n\f\r\nFIRST:      SLOT 0: [   ]\r\n\f";
    EXPECT_EQ(h.printed(), first + "SECOND     \r\n\f" + kThird + "T4\r\n\fT5\r\n\fT6\r\n\fT7\r\n\fT8\r\n\f");
}

}  // namespace
}  // namespace tov::testing
