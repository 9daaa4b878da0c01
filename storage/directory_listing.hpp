#pragma once

#include <string>

#include "engine/engine.hpp"

namespace tov {

// Clears the screen and lists the files matching `pattern` (a name pattern without a drive)
// in the current directory, with the free space of its disk. When the data drive is
// another disk, its matching files follow, since that is where saved applications live.
void showSavedFileListing(Engine& e, const std::string& pattern);

}  // namespace tov
