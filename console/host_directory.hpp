#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tov::console {

// The names of the regular files of a directory, sorted.
std::vector<std::string> regularFileNames(const std::filesystem::path& directory, const std::string& dosName);

// Free bytes of the disk that holds `directory` for an unprivileged user.
std::uint64_t freeBytes(const std::filesystem::path& directory);

}  // namespace tov::console
