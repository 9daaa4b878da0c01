#include "console/pipe_printer.hpp"

#include <cerrno>
#include <csignal>

#include "console/dos_error.hpp"
#include "console/printer_errors.hpp"

namespace tov::console {

PipePrinter::PipePrinter(std::string command) : command_(std::move(command)) {
    // A command that stops reading early must give a printer error, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
}

PipePrinter::~PipePrinter() {
    if (pipe_) pclose(pipe_);
}

void PipePrinter::send(std::string_view bytes) {
    raisePendingFault();
    if (!pipe_) {
        std::fflush(nullptr);   // nothing buffered of ours may reach the command twice
        pipe_ = popen(command_.c_str(), "w");
        if (!pipe_) throw printerError(errno, command_);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size()) throw printerError(errno, command_);
}

void PipePrinter::endJob() {
    if (!pipe_) return;
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    if (status != 0) throw DosError(dos::DeviceFault, command_);
}

}  // namespace tov::console
