#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "console/volume.hpp"

namespace tov::console {

// The temporary file of `target` on the host, beside it, with the target's permissions.
std::unique_ptr<TemporaryFile> createHostTemporaryFile(const std::filesystem::path& target, const std::string& dosName);

}  // namespace tov::console
