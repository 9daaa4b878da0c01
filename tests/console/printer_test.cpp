#include "console/printer.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class Printers : public testing_support::Diskettes {};

TEST_F(Printers, FilePrinterAppendsRawBytes) {
    put("program", "LPT1.PRN", "before|");
    auto printer = makePrinter((dir("program") / "LPT1.PRN").string());
    printer->send("line\r\n\f");
    printer->endJob();
    printer->send("again");
    printer->endJob();
    EXPECT_EQ(contents("program", "LPT1.PRN"), "before|line\r\n\fagain");
}

TEST_F(Printers, PipePrinterHandsEachJobToTheCommand) {
    const std::string out = (dir("program") / "piped").string();
    auto printer = makePrinter("|cat >> '" + out + "'");
    printer->send("job one\r\n");
    printer->endJob();
    printer->send("job two\r\n");
    printer->endJob();
    EXPECT_EQ(contents("program", "piped"), "job one\r\njob two\r\n");
}

TEST_F(Printers, FailingCommandIsADeviceFault) {
    auto printer = makePrinter("|exit 3");
    EXPECT_EQ(dosErrorOf([&] {
                  printer->send("x");
                  printer->endJob();
              }),
              dos::DeviceFault);
}

TEST_F(Printers, UnwritableFileIsADeviceFault) {
    auto printer = makePrinter((dir("nowhere") / "LPT1.PRN").string());
    EXPECT_EQ(dosErrorOf([&] { printer->send("x"); }), dos::DeviceFault);
}

TEST(CapturePrinter, FailNextFailsThatManySends) {
    CapturePrinter printer;
    printer.failNext(dos::OutOfPaper, 2);
    EXPECT_EQ(dosErrorOf([&] { printer.send("a"); }), dos::OutOfPaper);
    EXPECT_EQ(dosErrorOf([&] { printer.send("b"); }), dos::OutOfPaper);
    printer.send("c");
    printer.endJob();
    EXPECT_EQ(printer.bytes(), "c");
    EXPECT_EQ(printer.jobs(), 1);
}

}  // namespace
}  // namespace tov::console
