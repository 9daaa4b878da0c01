#pragma once

#include <string>

#include "console/dos_error.hpp"

namespace tov::console {

// The DOS error for an operating-system error number (errno) met while using a file.
int dosErrorNumber(int osError);
DosError dosErrorFor(int osError, const std::string& dosName);

}  // namespace tov::console
