#pragma once

#include <string>

#include "console/dos_error.hpp"

namespace tov::console {

// The DOS printer error for an operating-system error: a full disk is out of paper, a device
// that does not answer is a timeout, everything else a device fault.
DosError printerError(int osError, const std::string& target);

}  // namespace tov::console
