#pragma once
// Reading and writing whole files as bytes, and splitting text into lines.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tov::datatool {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Replaces the file with the bytes; false when it cannot be written.
bool writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Lines of a source text: split at LF, a CR before the LF dropped. A last line without LF counts.
std::vector<std::string> splitSourceLines(const std::string& bytes);

// The lines joined with CR LF after each, as every sequential data file is written.
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace tov::datatool
