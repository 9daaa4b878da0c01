/*
 * Builds an engine on a headless console with a temporary program diskette and a printer that can
 * fail at a chosen send. Tests write templates into the folder, run the engine and read the
 * captured bytes.
 */
#include "print_console.hpp"

#include <fstream>
#include <memory>

#include "console/dos_error.hpp"

#include "support/engine_harness.hpp"

namespace tov::testing {

namespace {

// The raw pointer is taken before ownership moves to the console, so it is valid only while the
// console keeps the printer.
std::unique_ptr<StumblingPrinter> capturePrinter(StumblingPrinter*& keep) {
    auto printer = std::make_unique<StumblingPrinter>();
    keep = printer.get();
    return printer;
}

console::DriveConfig programDisketteOnly(const std::filesystem::path& directory) {
    console::DriveConfig drives;
    drives.programDiskette = directory;
    return drives;
}

}  // namespace

void StumblingPrinter::failAtSend(int sendNumber, int errorNumber) {
    // Counted from the sends already made: 1 means the next one.
    failingSend_ = sends_ + sendNumber;
    errorNumber_ = errorNumber;
}

void StumblingPrinter::send(std::string_view bytes) {
    raisePendingFault();
    // Throws before the bytes are kept. The counter then moves past the number, so a repeated job
    // gets through.
    if (++sends_ == failingSend_) throw console::DosError(errorNumber_, "LPT1");
    CapturePrinter::send(bytes);
}

PrintConsole::PrintConsole()
    : directory(makeTemporaryFolder("tov-print")),
      console(backend, programDisketteOnly(directory), capturePrinter(printer), 1),
      engine(console) {
    engine.fileExt = "TST";
}

PrintConsole::~PrintConsole() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void PrintConsole::writeFile(std::string_view name, std::string_view bytes) {
    // Binary mode keeps "\r\n" from being translated on Windows.
    std::ofstream out(directory / std::string(name), std::ios::binary);
    out << bytes;
}

}  // namespace tov::testing
