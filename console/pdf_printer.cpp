/*
 * Collects printed bytes as sheets and turns them into a PDF file at the end of each job. send
 * only feeds the paper; endJob closes the last sheet, renders all sheets so far and swaps the
 * result in for the old file. Because the sheets stay in paper_, a job whose rendering or writing
 * failed appears again in the next document.
 */
#include "console/pdf_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "console/dos_error.hpp"
#include "console/host_file.hpp"
#include "console/printer_errors.hpp"

namespace tov::console {

namespace {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so a reader
// never sees half a document. Returns 0 or the errno of the step that failed.
int replaceWhole(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    // The same folder keeps the rename within one file system; "out/a.pdf" gives
    // "out/.a.pdf-XXXXXX", whose X's mkostemp overwrites in place.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + "-XXXXXX")).string();
    HostFile file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) return errno;
    struct stat old {};
    // mkostemp creates the file for its owner only, so the old file's permissions are carried
    // over.
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    int error = fchmod(file.fd(), mode) == 0 ? 0 : errno;
    for (std::string_view rest = bytes; error == 0 && !rest.empty();) {
        const ssize_t written = ::write(file.fd(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) error = errno;
        else rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must reach the disk before the rename makes it the document.
    if (error == 0 && ::fsync(file.fd()) != 0) error = errno;
    // Closes in every case but keeps the earlier error, if there is one.
    if (const int closed = file.close(); error == 0) error = closed;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

PdfPrinter::PdfPrinter(std::string path, PaperSize paper) : path_(std::move(path)), paperSize_(paper) {}

void PdfPrinter::send(std::string_view bytes) {
    raisePendingFault();
    paper_.feed(bytes);
}

void PdfPrinter::endJob() {
    paper_.finishPage();
    // With no sheet printed yet, an existing file stays untouched.
    if (paper_.pages().empty()) return;
    std::string document;
    try {
        // If loading throws, renderer_ stays null and the next job tries again.
        if (!renderer_) renderer_ = std::make_unique<PdfRendererModule>(paperSize_);
        document = renderer_->pdf(paper_.pages());
    } catch (const std::runtime_error& failure) {
        noteFaultReason(failure.what());
        throw DosError(dos::DeviceFault, path_);
    }
    if (const int error = replaceWhole(path_, document)) throw printerError(error, path_);
    noteFaultReason({});
}

}  // namespace tov::console
