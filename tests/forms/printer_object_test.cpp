/*
 * Checks the bytes PrinterObject sends to a capturing port, and that an error of the port comes
 * through to the caller.
 */
#include "forms/printer_object.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "console/printer.hpp"

namespace tov::forms {
namespace {

TEST(PrinterObject, LinesEndInCrLfPagesInFormFeedsAndTheEndSendsNothing) {
    console::CapturePrinter port;
    PrinterObject printer(port);
    printer.printLine("first");
    printer.printLine("");
    printer.newPage();
    printer.endDocument();
    // The empty line is a bare CR LF, the page ends in a form feed, and endDocument adds no byte.
    EXPECT_EQ(port.bytes(), "first\r\n\r\n\f");
    EXPECT_EQ(port.jobs(), 1);
}

TEST(PrinterObject, PrinterErrorsReachTheCaller) {
    console::CapturePrinter port;
    port.failNext(console::dos::OutOfPaper);
    PrinterObject printer(port);
    try {
        printer.printLine("x");
        // Reached only if printLine returns in spite of the failing port.
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::OutOfPaper);
    }
}

}  // namespace
}  // namespace tov::forms
