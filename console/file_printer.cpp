/*
 * Appends print data to a file that the first send of a job opens and endJob closes.
 */
#include "console/file_printer.hpp"

#include <cerrno>

#include "console/dos_error.hpp"
#include "console/printer_errors.hpp"

namespace tov::console {

FilePrinter::~FilePrinter() {
    if (file_) std::fclose(file_);
}

void FilePrinter::send(std::string_view bytes) {
    raisePendingFault();
    if (!file_) {
        file_ = std::fopen(path_.c_str(), "ab");
        if (!file_) throw printerError(errno, path_);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) throw printerError(errno, path_);
}

void FilePrinter::endJob() {
    if (!file_) return;
    const bool flushed = std::fflush(file_) == 0;
    // Saved at once, since fclose may change errno.
    const int error = errno;
    std::fclose(file_);
    // Cleared before the throw, so the destructor does not close the file again and the next send
    // reopens it.
    file_ = nullptr;
    if (!flushed) throw printerError(error, path_);
}

}  // namespace tov::console
