#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tov::console {

// The standard DOS error numbers of the file and device layer.
namespace dos {
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIOError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace dos

// The standard text of an error number ("Disk not ready", "Permission denied", ...).
std::string_view standardErrorText(int number);

// Every file or device failure reaches the programs as one of these.
class DosError : public std::runtime_error {
public:
    DosError(int number, std::string detail);
    int number() const { return number_; }
    const std::string& detail() const { return detail_; }   // e.g. the DOS name concerned

private:
    int number_;
    std::string detail_;
};

}  // namespace tov::console
