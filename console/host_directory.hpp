#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tov::console {

// The entry of `directory` whose name equals `name` but for the case of ASCII letters; an exact
// match wins over others. Raises the DOS error of a directory that cannot be read.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& directory,
                                               const std::string& name, const std::string& dosName);

// The names of the regular files of a directory, sorted.
std::vector<std::string> regularFileNames(const std::filesystem::path& directory, const std::string& dosName);

// Free bytes of the disk that holds `directory` for an unprivileged user.
std::uint64_t freeBytes(const std::filesystem::path& directory);

}  // namespace tov::console
