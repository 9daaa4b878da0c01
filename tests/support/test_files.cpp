/*
 * Reads, writes and edits the files a test works on, either in a real folder or on a volume kept
 * in memory. Each DriveFolder function asks memory() first: without one it works on the host path,
 * with one it goes to the volume under pathOnVolume(). Line splitting and record editing are
 * templates over the folder type, built on readFile and writeFile, so both kinds of folder get the
 * same results. SourceFolder owns a temporary folder on the host from its construction to its
 * destruction.
 */
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/engine_harness.hpp"

namespace tov::testing {

void writeFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    // Binary mode keeps "\r\n" as the two bytes the caller gave, on platforms that translate line
    // ends too.
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed and the write does nothing, so this one test covers
    // both.
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

std::string readFile(const std::filesystem::path& folder, std::string_view name) {
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + (folder / name).string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::filesystem::path& folder, std::string_view name) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(folder / name, ignored);
}

void writeFile(const DriveFolder& folder, std::string_view name, std::string_view bytes) {
    if (!folder.memory()) return writeFile(folder.hostPath(), name, bytes);
    folder.memory()->put(folder.pathOnVolume() / name, std::string(bytes));
}

std::string readFile(const DriveFolder& folder, std::string_view name) {
    if (!folder.memory()) return readFile(folder.hostPath(), name);
    const auto bytes = folder.memory()->contents(folder.pathOnVolume() / name);
    // Throws as the host version does, so a test sees a missing file the same way on either kind
    // of folder.
    if (!bytes) throw std::runtime_error("cannot read " + (folder.pathOnVolume() / name).string());
    return *bytes;
}

bool fileExists(const DriveFolder& folder, std::string_view name) {
    if (!folder.memory()) return fileExists(folder.hostPath(), name);
    return folder.memory()->status(folder.pathOnVolume() / name).has_value();
}

void removeFile(const DriveFolder& folder, std::string_view name) {
    if (!folder.memory()) {
        std::filesystem::remove(folder / name);
        return;
    }
    folder.memory()->remove(folder.pathOnVolume() / name);
}

void makeFolder(const DriveFolder& folder, std::string_view name) {
    if (!folder.memory()) {
        std::filesystem::create_directory(folder / name);
        return;
    }
    folder.memory()->makeFolder(folder.pathOnVolume() / name);
}

namespace {

template <typename Folder>
std::vector<std::string> linesOf(const Folder& folder, std::string_view name) {
    const std::string bytes = readFile(folder, name);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only "\r\n" ends a line; a lone "\n" stays inside it. "A\r\nB" gives A and B, "A\r\n" gives
    // just A, and an empty file gives no lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

template <typename Folder>
void replaceRecordOf(const Folder& folder, std::string_view name, int recordLength, int recordNumber,
                     std::string_view text) {
    std::string bytes = readFile(folder, name);
    const std::size_t length = static_cast<std::size_t>(recordLength);
    // Record numbers start at 1: record 3 of length 16 starts at byte 32. A number below 1 would
    // wrap round in the unsigned arithmetic.
    const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * length;
    // A file that ends before the record does is filled with blanks, skipped records included.
    if (bytes.size() < start + length) bytes.resize(start + length, ' ');
    std::string record(text.substr(0, length));
    // The text is cut or padded to exactly one record, so the records behind it keep their places.
    record.resize(length, ' ');
    bytes.replace(start, length, record);
    writeFile(folder, name, bytes);
}

}  // namespace

std::vector<std::string> readLines(const std::filesystem::path& folder, std::string_view name) {
    return linesOf(folder, name);
}

std::vector<std::string> readLines(const DriveFolder& folder, std::string_view name) { return linesOf(folder, name); }

void replaceRecord(const std::filesystem::path& folder, std::string_view name, int recordLength,
                   int recordNumber, std::string_view text) {
    replaceRecordOf(folder, name, recordLength, recordNumber, text);
}

void replaceRecord(const DriveFolder& folder, std::string_view name, int recordLength, int recordNumber,
                   std::string_view text) {
    replaceRecordOf(folder, name, recordLength, recordNumber, text);
}

SourceFolder::SourceFolder() : path_(makeTemporaryFolder("tov-source")) {}

// Once the delegated constructor is done the object counts as constructed, so the destructor
// removes the folder even if the copy throws.
SourceFolder::SourceFolder(const std::filesystem::path& copyOf) : SourceFolder() {
    std::filesystem::copy(copyOf, path_, std::filesystem::copy_options::recursive);
}

SourceFolder::~SourceFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void SourceFolder::write(std::string_view name, std::string_view text) { writeFile(path_, name, text); }

void SourceFolder::remove(std::string_view name) { std::filesystem::remove(path_ / name); }

}  // namespace tov::testing
