#include "print_console.hpp"

#include <fstream>
#include <memory>

#include "support/engine_harness.hpp"

namespace tov::testing {

namespace {

std::unique_ptr<console::CapturePrinter> capturePrinter(console::CapturePrinter*& keep) {
    auto printer = std::make_unique<console::CapturePrinter>();
    keep = printer.get();
    return printer;
}

console::DriveConfig programDisketteOnly(const std::filesystem::path& directory) {
    console::DriveConfig drives;
    drives.programDiskette = directory;
    return drives;
}

}  // namespace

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
    std::ofstream out(directory / std::string(name), std::ios::binary);
    out << bytes;
}

}  // namespace tov::testing
