/*
 * Lists the regular files of a host directory and measures its free space. A directory that cannot
 * be read raises an error, while a failed space query counts as 0 bytes.
 */
#include "console/host_directory.hpp"

#include <sys/statvfs.h>

#include <algorithm>
#include <system_error>

#include "console/os_errors.hpp"

namespace tov::console {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> entryNames(const fs::path& directory, const std::string& dosName) {
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) throw dosErrorFor(error.value(), dosName);
    std::vector<std::string> names;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) throw dosErrorFor(error.value(), dosName);
        names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end iterator and stops the loop, so without
    // this check a partly read directory would pass as complete.
    if (error) throw dosErrorFor(error.value(), dosName);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> regularFileNames(const fs::path& directory, const std::string& dosName) {
    std::vector<std::string> files;
    std::error_code error;
    for (const std::string& name : entryNames(directory, dosName))
        if (fs::is_regular_file(directory / name, error)) files.push_back(name);
    return files;
}

std::uint64_t freeBytes(const fs::path& directory) {
    struct statvfs disk {};
    if (statvfs(directory.c_str(), &disk) != 0) return 0;
    // Widened before multiplying: the count is in units of f_frsize, so 1000 blocks of 4096 give
    // 4096000 bytes.
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace tov::console
