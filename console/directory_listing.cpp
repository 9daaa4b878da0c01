/*
 * Lists the files of one DOS directory. The pattern is parsed, its leading components lead to a
 * host folder, and the host names that have a DOS form matching the last component are kept and
 * sorted.
 */
#include <algorithm>

#include "console/dos_names.hpp"
#include "console/file_system_state.hpp"

namespace tov::console {

namespace {

// The last component is the pattern itself and stays out: "A:\SUB\K*.*" gives "A:\SUB\".
std::string driveHeading(const DosPath& pattern, bool programDisketteInA) {
    const char drive = pattern.drive ? pattern.drive : (programDisketteInA ? 'A' : 'C');
    std::string heading = std::string(1, drive) + ":\\";
    for (std::size_t i = 0; i + 1 < pattern.components.size(); ++i) heading += pattern.components[i] + "\\";
    return heading;
}

}  // namespace

DirectoryListing FileSystem::listDirectory(std::string_view pattern) {
    const DosPath parsed = parseDosPath(pattern, /*allowWildcards=*/true);
    Resolved place;
    // Filled in before directoryOf, which puts it in the errors it raises.
    place.dosName = std::string(pattern);
    const std::filesystem::path directory = directoryOf(parsed, place);

    DirectoryListing listing;
    listing.directory = driveHeading(parsed, state_->programDisketteInA);
    Volume& volume = *state_->volume;
    for (const std::string& name : volume.fileNames(directory, place.dosName)) {
        const auto dosName = dosFormOf(name);
        if (dosName && matchesWildcard(parsed.components.back(), *dosName)) listing.names.push_back(*dosName);
    }
    std::sort(listing.names.begin(), listing.names.end());
    listing.bytesFree = volume.freeBytes(directory);
    // faults stays null for a pattern without a drive letter.
    if (place.faults && place.faults->bytesUntilFull)
        listing.bytesFree = std::min(listing.bytesFree, *place.faults->bytesUntilFull);
    return listing;
}

}  // namespace tov::console
