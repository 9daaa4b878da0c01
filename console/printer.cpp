/*
 * Counts down the failures armed by failNext, one for each send that asks.
 */
#include "console/printer.hpp"

#include "console/dos_error.hpp"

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
    // Comes before the append, so a failed send keeps none of its bytes.
    raisePendingFault();
    bytes_ += bytes;
}

}  // namespace tov::console
