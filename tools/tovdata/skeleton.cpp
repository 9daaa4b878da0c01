/*
 * Writes the starting sources of a new application, testing the target folder before it creates or
 * changes anything.
 */
#include "tools/tovdata/skeleton.hpp"

#include <system_error>

#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace fs = std::filesystem;

Problems writeSkeleton(const fs::path& dir) {
    Problems problems;
    std::error_code error;
    // The error-code forms do not throw. An existing folder that cannot be examined counts as not
    // empty.
    if (fs::exists(dir, error) && !(fs::is_directory(dir, error) && fs::is_empty(dir, error))) {
        addFault(problems, dir.string(), 0, 0, "exists and is not an empty folder");
        return problems;
    }
    fs::create_directories(dir, error);
    for (const auto& [name, text] : newApplicationSources())
        if (!writeFileBytes(dir / name, text)) {
            addFault(problems, (dir / name).string(), 0, 0, "cannot be written");
            // Files written before the failure stay in the folder.
            break;
        }
    return problems;
}

}  // namespace tov::datatool
