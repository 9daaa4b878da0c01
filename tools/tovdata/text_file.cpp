/*
 * Moves whole files between disk and strings in binary mode, so that line ends pass unchanged, and
 * converts between such bytes and lists of lines.
 */
#include "tools/tovdata/text_file.hpp"

#include <fstream>
#include <iterator>

namespace tov::datatool {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which differs from the nullopt of a file that did not
    // open.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<std::string> splitSourceLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // Stepping past the LF means a final LF adds no empty line, while an empty line in the
        // middle is kept: "A\r\n\nB\n" gives A, an empty line and B.
        start = end + 1;
    }
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace tov::datatool
