#pragma once

#include <filesystem>
#include <optional>

namespace tov::console {

// The sample application installed with this program: PREFIX/share/tov/zru for a program that
// runs as PREFIX/bin/NAME. Nothing when the program runs from a build tree or the sample is gone.
std::optional<std::filesystem::path> installedSampleApplication();

}  // namespace tov::console
