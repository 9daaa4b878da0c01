/*
 * Checks how errno values become the DOS error numbers and texts that the program reports. A table
 * runs host errors through dosErrorNumber, a second test holds printerError to its own mapping,
 * and the last covers the texts and the DosError that joins a number with a detail.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "console/dos_error.hpp"
#include "console/os_errors.hpp"
#include "console/printer_errors.hpp"

namespace tov::console {
namespace {

TEST(ErrorMapping, OperatingSystemErrorsBecomeDosErrors) {
    const std::pair<int, int> cases[] = {
        {ENOENT, 53}, {ENOSPC, 61}, {EDQUOT, 61}, {EACCES, 70}, {EROFS, 70}, {EPERM, 70}, {EIO, 57},
        {EMFILE, 67}, {ENFILE, 67}, {ENAMETOOLONG, 64}, {ENOTDIR, 76}, {EISDIR, 75}, {ENOMEDIUM, 71},
        {EBADF, 52}, {EXDEV, 57}};
    for (const auto& [osError, dosNumber] : cases) EXPECT_EQ(dosErrorNumber(osError), dosNumber) << osError;
}

TEST(ErrorMapping, PrinterFailuresBecomePrinterErrors) {
    // ENOSPC is 61 in the table above but out of paper here, so the two mappings have to stay
    // apart.
    EXPECT_EQ(printerError(ENOSPC, "LPT1.PRN").number(), dos::OutOfPaper);
    EXPECT_EQ(printerError(ETIMEDOUT, "LPT1.PRN").number(), dos::DeviceTimeout);
    EXPECT_EQ(printerError(EACCES, "LPT1.PRN").number(), dos::DeviceFault);
    EXPECT_EQ(printerError(EPIPE, "lp").number(), dos::DeviceFault);
}

TEST(DosErrorText, StandardTextsAndDetail) {
    EXPECT_EQ(standardErrorText(71), "Disk not ready");
    EXPECT_EQ(standardErrorText(62), "Input past end of file");
    EXPECT_EQ(standardErrorText(72), "Disk-media error");
    // A number without a text of its own gets this fallback.
    EXPECT_EQ(standardErrorText(999), "Unprintable error");
    const DosError error(53, "A:APP95.ZRU");
    EXPECT_EQ(error.number(), 53);
    EXPECT_EQ(error.detail(), "A:APP95.ZRU");
    EXPECT_STREQ(error.what(), "File not found (A:APP95.ZRU)");
}

}  // namespace
}  // namespace tov::console
