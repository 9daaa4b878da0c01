/*
 * Runs printJob directly, without the menu screens. Each test writes PRINTk.TST templates, sets
 * the numbers the menu would have left in the engine, and compares the bytes captured by the
 * printer. The error tests expect a DosError to leave printJob and check what had been sent by
 * then.
 */
#include "printing/print_job.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "print_console.hpp"
#include "printing/print_menu.hpp"

namespace tov {
namespace {

using testing::PrintConsole;

constexpr const char* kFormFeed = "\f";

class PrintJob : public ::testing::Test {
protected:
    // The menu's numbers for a control file of `choices` templates.
    void choose(int choice, int choices, int copies = 1) {
        pc.engine.print.printChoice = choice;
        // Two entries follow the templates: all of the above, and cancel. With three templates,
        // choice 4 therefore prints them all.
        pc.engine.print.choiceCount = choices + 2;
        pc.engine.print.printCopies = copies;
    }
    // PRINTk.TST holding one line that names it.
    void writeNamedTemplates(int count) {
        for (int k = 1; k <= count; ++k)
            pc.writeFile("PRINT" + std::to_string(k) + ".TST", "T" + std::to_string(k) + "\r\nEND FILE\r\n");
    }

    PrintConsole pc;
};

// A line beginning with END PAGE sends a form feed and a line end, whatever follows the words. END
// FILE sends a form feed alone and stops reading. "END  PAGE" with two blanks is ordinary text and
// is printed.
TEST_F(PrintJob, MergesTheAnswersAndSendsPagesAndTheFileEnd) {
    pc.writeFile("PRINT1.TST",
                 "NAME: @&12 ____\r\n"
                 "END PAGE\r\n"
                 "CITY: @&3 __\r\n"
                 "END PAGE with a note\r\n"
                 "END  PAGE\r\n"
                 "END FILE the rest is ignored\r\n"
                 "NEVER PRINTED\r\n");
    pc.engine.answers.set(12, "X");
    pc.engine.answers.set(3, "SAN LUIS POTOSI");
    choose(1, 1);

    EXPECT_EQ(printJob(pc.engine), Step::PrintMenu);
    EXPECT_EQ(pc.printed(),
              "NAME:    X ____\r\n"
              "\f\r\n"
              "CITY: SAN LUIS POTOSI\r\n"
              "\f\r\n"
              "END  PAGE\r\n"
              "\f");
    EXPECT_EQ(pc.printer->jobs(), 1);
}

TEST_F(PrintJob, PrintsALongAnswerOverTheUnderscores) {
    pc.writeFile("PRINT1.TST", "NAME: @&12 ____\r\nEND FILE\r\n");
    pc.engine.answers.set(12, "RAMIREZA");
    choose(1, 1);
    printJob(pc.engine);
    EXPECT_EQ(pc.printed(), "NAME: RAMIREZA_\r\n\f");
}

TEST_F(PrintJob, AllOfTheAbovePrintsEachTemplateItsCopiesBeforeTheNext) {
    writeNamedTemplates(3);
    choose(4, 3, 2);
    printJob(pc.engine);
    EXPECT_EQ(pc.printed(), "T1\r\n\fT1\r\n\fT2\r\n\fT2\r\n\fT3\r\n\fT3\r\n\f");
    EXPECT_EQ(pc.printer->jobs(), 1);
}

TEST_F(PrintJob, OneChoicePrintsOnlyItsTemplate) {
    writeNamedTemplates(3);
    choose(2, 3, 3);
    printJob(pc.engine);
    EXPECT_EQ(pc.printed(), "T2\r\n\fT2\r\n\fT2\r\n\f");
}

TEST_F(PrintJob, AllOfTheAboveWithoutTemplatesPrintsNothing) {
    // With no templates, choice 1 is already "all of the above".
    choose(1, 0);
    EXPECT_EQ(printJob(pc.engine), Step::PrintMenu);
    EXPECT_EQ(pc.printed(), "");
}

TEST_F(PrintJob, EmptiesTheEditLine) {
    writeNamedTemplates(1);
    pc.engine.editLine = "Y";
    choose(1, 1);
    printJob(pc.engine);
    EXPECT_EQ(pc.engine.editLine, "");
}

TEST_F(PrintJob, ATemplateWithoutItsEndReadsPastTheEndOfTheFile) {
    // "END PAG" is no end mark, so reading goes on after it and meets the end of the file.
    pc.writeFile("PRINT1.TST", "ONLY TEXT\r\nEND PAG\r\n");
    choose(1, 1);
    try {
        printJob(pc.engine);
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::InputPastEndOfFile);
    }
}

TEST_F(PrintJob, AMissingTemplateIsFileNotFound) {
    writeNamedTemplates(1);
    choose(3, 2);   // all of the above: PRINT2.TST is missing
    try {
        printJob(pc.engine);
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::FileNotFound);
    }
    // Templates are opened one at a time, so the first is on paper before the second is found
    // missing.
    EXPECT_EQ(pc.printed(), "T1\r\n\f");
}

TEST_F(PrintJob, RunsFromItsBeginningAgainAfterAPrinterError) {
    writeNamedTemplates(2);
    choose(3, 2);
    // Each line and each form feed is one send: T1 is the first, its form feed the second and T2
    // the third.
    pc.printer->failAtSend(3, console::dos::OutOfPaper);   // the line of PRINT2
    EXPECT_THROW(printJob(pc.engine), console::DosError);
    EXPECT_EQ(pc.printed(), std::string("T1\r\n") + kFormFeed);
    printJob(pc.engine);
    // The second call does not resume at T2 but prints T1 again, so T1 appears twice in all.
    EXPECT_EQ(pc.printed(), std::string("T1\r\n") + kFormFeed + "T1\r\n" + kFormFeed + "T2\r\n" + kFormFeed);
}

TEST_F(PrintJob, TakesEveryLineOfAHugeTemplate) {
    std::string text(10000, 'x');
    // The marker is three wide with a blank before it, hence three blanks before the A.
    text += " @&1 \r\nEND FILE";   // the last line needs no line end
    pc.writeFile("PRINT1.TST", text);
    pc.engine.answers.set(1, "A");
    choose(1, 1);
    printJob(pc.engine);
    EXPECT_EQ(pc.printed(), std::string(10000, 'x') + "   A \r\n\f");
}

}  // namespace
}  // namespace tov
