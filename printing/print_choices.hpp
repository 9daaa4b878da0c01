#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files.hpp"

namespace tov {

// The entries of the print menu: the choices of PRINTCTL, then "All of the above" and
// "Cancel print and return to application".
std::vector<std::string> readPrintChoices(console::FileSystem& files, std::string_view fileExt);
// The same from the control file opened.
std::vector<std::string> readPrintChoices(console::SequentialReader control);

}  // namespace tov
