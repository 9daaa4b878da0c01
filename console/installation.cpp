/*
 * Derives the sample's folder from the running program's path, so that /usr/bin/x leads to
 * /usr/share/tov/zru, and accepts it only if INFO is a regular file there.
 */
#include "console/installation.hpp"

#include <system_error>

namespace tov::console {

std::optional<std::filesystem::path> installedSampleApplication() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return std::nullopt;
    const std::filesystem::path sample = program.parent_path().parent_path() / "share" / "tov" / "zru";
    if (!std::filesystem::is_regular_file(sample / "INFO", failed)) return std::nullopt;
    return sample;
}

}  // namespace tov::console
