/*
 * Turns a DOS error number into the text an exception carries: the standard wording, then the
 * detail in parentheses if there is one.
 */
#include "console/dos_error.hpp"

#include <utility>

namespace tov::console {

// The views point at string literals, so they outlive any caller. A number outside the list gets a
// text too and does not fail.
std::string_view standardErrorText(int number) {
    switch (number) {
        case dos::DeviceTimeout: return "Device timeout";
        case dos::DeviceFault: return "Device fault";
        case dos::OutOfPaper: return "Out of paper";
        case dos::BadFileNameOrNumber: return "Bad file name or number";
        case dos::FileNotFound: return "File not found";
        case dos::DeviceIOError: return "Device I/O error";
        case dos::DiskFull: return "Disk full";
        case dos::InputPastEndOfFile: return "Input past end of file";
        case dos::BadRecordNumber: return "Bad record number";
        case dos::BadFileName: return "Bad file name";
        case dos::TooManyFiles: return "Too many files";
        case dos::PermissionDenied: return "Permission denied";
        case dos::DiskNotReady: return "Disk not ready";
        case dos::DiskMediaError: return "Disk-media error";
        case dos::PathFileAccessError: return "Path/File access error";
        case dos::PathNotFound: return "Path not found";
        default: return "Unprintable error";
    }
}

namespace {

// Number 53 with detail "A:X.DAT" gives "File not found (A:X.DAT)"; an empty detail adds no
// parentheses.
std::string describe(int number, const std::string& detail) {
    std::string text(standardErrorText(number));
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

}  // namespace

// The base class is initialised first, so describe reads detail before it is moved into detail_.
DosError::DosError(int number, std::string detail)
    : std::runtime_error(describe(number, detail)), number_(number), detail_(std::move(detail)) {}

}  // namespace tov::console
