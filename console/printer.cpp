#include "console/printer.hpp"

#include "console/dos_error.hpp"
#include "console/file_printer.hpp"
#include "console/pipe_printer.hpp"

namespace tov::console {

void Printer::failNext(int errorNumber, int count) {
    faultNumber_ = errorNumber;
    faultsLeft_ = count;
}

void Printer::raisePendingFault() {
    if (faultsLeft_ <= 0) return;
    --faultsLeft_;
    throw DosError(faultNumber_, "printer");
}

void CapturePrinter::send(std::string_view bytes) {
    raisePendingFault();
    bytes_ += bytes;
}

std::unique_ptr<Printer> makePrinter(std::string_view target) {
    if (target.empty()) target = "LPT1.PRN";
    if (target.front() == '|') return std::make_unique<PipePrinter>(std::string(target.substr(1)));
    return std::make_unique<FilePrinter>(std::string(target));
}

}  // namespace tov::console
