/*
 * Sorts errno values into three DOS printer errors; an exhausted disk quota (EDQUOT) counts as out
 * of paper too.
 */
#include "console/printer_errors.hpp"

#include <cerrno>

namespace tov::console {

DosError printerError(int osError, const std::string& target) {
    switch (osError) {
        case ENOSPC:
        case EDQUOT: return DosError(dos::OutOfPaper, target);
        case ETIMEDOUT:
        case EAGAIN: return DosError(dos::DeviceTimeout, target);
        default: return DosError(dos::DeviceFault, target);
    }
}

}  // namespace tov::console
