/*
 * Tests the places printed bytes can go: a file, a command, a buffer in memory, and a callback
 * that gets finished sheets. All take bytes through send and close a job with endJob. Failures are
 * expected as DOS errors, and failNext brings them about on purpose in the printers that have no
 * real device.
 */
#include "console/printer.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "console/job_printer.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class Printers : public testing_support::Diskettes {};

TEST_F(Printers, FilePrinterAppendsRawBytes) {
    put("program", "LPT1.PRN", "before|");
    auto printer = makePrinter((dir("program") / "LPT1.PRN").string());
    // The bytes arrive unchanged after the old content, and endJob puts nothing between the jobs.
    printer->send("line\r\n\f");
    printer->endJob();
    printer->send("again");
    printer->endJob();
    EXPECT_EQ(contents("program", "LPT1.PRN"), "before|line\r\n\fagain");
}

TEST_F(Printers, PipePrinterHandsEachJobToTheCommand) {
    const std::string out = (dir("program") / "piped").string();
    // The command runs anew for each job, so it has to append or the second job would wipe out the
    // first.
    auto printer = makePrinter("|cat >> '" + out + "'");
    printer->send("job one\r\n");
    printer->endJob();
    printer->send("job two\r\n");
    printer->endJob();
    EXPECT_EQ(contents("program", "piped"), "job one\r\njob two\r\n");
}

TEST_F(Printers, FailingCommandIsADeviceFault) {
    auto printer = makePrinter("|exit 3");
    // Both calls are inside the check because the command's exit status is known when it has
    // ended, not when bytes are sent.
    EXPECT_EQ(dosErrorOf([&] {
                  printer->send("x");
                  printer->endJob();
              }),
              dos::DeviceFault);
}

TEST_F(Printers, UnwritableFileIsADeviceFault) {
    auto printer = makePrinter((dir("nowhere") / "LPT1.PRN").string());
    // Making the printer raises nothing; the bad path shows at the first send.
    EXPECT_EQ(dosErrorOf([&] { printer->send("x"); }), dos::DeviceFault);
}

TEST(CapturePrinter, FailNextFailsThatManySends) {
    CapturePrinter printer;
    printer.failNext(dos::OutOfPaper, 2);
    EXPECT_EQ(dosErrorOf([&] { printer.send("a"); }), dos::OutOfPaper);
    EXPECT_EQ(dosErrorOf([&] { printer.send("b"); }), dos::OutOfPaper);
    printer.send("c");
    printer.endJob();
    // The bytes of the two failed sends are lost, not kept for later.
    EXPECT_EQ(printer.bytes(), "c");
    EXPECT_EQ(printer.jobs(), 1);
}

// The print view's printer: each job's sheets handed on at its end, the next job on fresh paper.
TEST(JobPrinter, HandsOnEachJobsSheetsAtItsEnd) {
    std::vector<std::vector<PrintedPage>> jobs;
    JobPrinter printer([&](const std::vector<PrintedPage>& sheets) { jobs.push_back(sheets); });
    // The form feed comes in mid-line, yet "second" starts at the first column of its sheet. The
    // text then continues across two sends.
    printer.send("first\r\nsheet\fsecond ");
    printer.send("sheet");
    printer.endJob();
    printer.endJob();   // nothing printed: no job
    printer.send("next job\r\n");
    printer.endJob();

    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[0].size(), 2u);
    EXPECT_EQ(jobs[0][0].lines[0], "first");
    EXPECT_EQ(jobs[0][0].lines[1], "sheet");
    EXPECT_EQ(jobs[0][1].lines[0], "second sheet");
    ASSERT_EQ(jobs[1].size(), 1u);
    EXPECT_EQ(jobs[1][0].lines[0], "next job");
}

TEST(JobPrinter, AFaultHandsOnNothing) {
    int jobs = 0;
    JobPrinter printer([&](const std::vector<PrintedPage>&) { ++jobs; });
    printer.failNext(dos::DeviceTimeout);
    EXPECT_EQ(dosErrorOf([&] { printer.send("lost"); }), dos::DeviceTimeout);
    // The failed send printed nothing, so this end of job has no sheets to hand on.
    printer.endJob();
    EXPECT_EQ(jobs, 0);
}

}  // namespace
}  // namespace tov::console
