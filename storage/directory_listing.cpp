#include "storage/directory_listing.hpp"

#include <algorithm>
#include <optional>

#include "console/dos_error.hpp"
#include "engine/display.hpp"

namespace tov {

namespace {

constexpr int kNameColumns = 5;
constexpr int kNameWidth = 16;
constexpr int kLastListingRow = 22;   // row 24 takes the file-name prompt

// Writes one listing from `row` on; returns the row after it.
int printListing(Engine& e, const console::DirectoryListing& listing, int row) {
    if (row > kLastListingRow) return row;
    locate(e, row++, 1);
    print(e, "Directory of " + listing.directory);
    int column = 0;
    for (const std::string& name : listing.names) {
        if (row > kLastListingRow) break;
        locate(e, row, 1 + column * kNameWidth);
        print(e, name.substr(0, kNameWidth - 1));
        if (++column == kNameColumns) {
            column = 0;
            ++row;
        }
    }
    if (column != 0) ++row;
    locate(e, std::min(row, kLastListingRow + 1), 1);
    print(e, std::to_string(listing.bytesFree) + " Bytes free");
    return row + 2;
}

// The data drive's listing is an addition to the one asked for: a drive without a diskette
// simply has nothing to show, it does not turn the command into a drive switch.
std::optional<console::DirectoryListing> dataDriveListing(Engine& e, const std::string& pattern) {
    try {
        return e.console.files().listDirectory(e.storage.dataDrive + pattern);
    } catch (const console::DosError&) {
        return std::nullopt;
    }
}

}  // namespace

void showSavedFileListing(Engine& e, const std::string& pattern) {
    const console::DirectoryListing current = e.console.files().listDirectory(pattern);
    const std::optional<console::DirectoryListing> data = dataDriveListing(e, pattern);

    setColour(e, normalColour);
    e.console.screen().clear();
    int row = printListing(e, current, 1);
    if (data && data->directory != current.directory) printListing(e, *data, row);
}

}  // namespace tov
