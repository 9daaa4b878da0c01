/*
 * Builds the disk, keyboard and screen that the list tests work with: one fresh folder serves as
 * both program diskette and drive A, and the engine reads it through the console. A test writes
 * its index and data files, queues its keys, runs a list, then reads text and colours back from
 * the screen. IndexFile and numberedEntries supply the contents of such files; the index values
 * are written unchecked, so a test can also produce a malformed file.
 */
#include "list_console.hpp"

#include <fstream>
#include <random>

namespace tov::testing {

namespace {

std::filesystem::path freshDirectory() {
    std::random_device random;
    auto path = std::filesystem::temp_directory_path() / ("popup-test-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

console::DriveConfig drivesOn(const std::filesystem::path& directory) {
    console::DriveConfig drives;
    drives.programDiskette = directory;
    drives.disketteA = {directory};
    return drives;
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

}  // namespace

// The drives are built from the folder, so directory has to stay declared ahead of console.
ListConsole::ListConsole()
    : directory(freshDirectory()),
      console(backend, drivesOn(directory), std::make_unique<console::CapturePrinter>(), 1),
      engine(console) {
    engine.fileExt = "TST";
    engine.palette = {{{7, 0}, {7, 0}, {1, 3}, {1, 7}, {17, 5}, {1, 2}, {7, 4}, {23, 0}, {6, 0}, {1, 5}}};
}

ListConsole::~ListConsole() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void ListConsole::writeFile(std::string_view name, std::string_view bytes) {
    std::ofstream(directory / std::string(name), std::ios::binary) << bytes;
}

void ListConsole::writeCodeData(std::string_view name, const std::vector<std::string>& entries, int recordLength) {
    const auto record = [&](std::string text) {
        // Pads a short entry and cuts a long one, so that entry n starts at byte n * recordLength.
        text.resize(static_cast<std::size_t>(recordLength), ' ');
        return text;
    };
    std::ofstream file(directory / std::string(name), std::ios::binary);
    file << record(std::to_string(entries.size()));
    for (const std::string& entry : entries) file << record(entry);
}

std::string ListConsole::text(int row, int column, int length) const {
    return console.screen().text(row, column, length);
}

std::string ListConsole::rowText(int row) const { return console.screen().rowText(row); }

console::Colour ListConsole::colourAt(int row, int column) const {
    return console.screen().cell(row, column).colour;
}

std::vector<int> ListConsole::highlightedRows(int column) const {
    std::vector<int> rows;
    for (int row = 1; row <= console::kRows; ++row)
        if (colourAt(row, column) == palette(spareColour)) rows.push_back(row);
    return rows;
}

std::string IndexFile::text() const {
    std::string text = "\"" + title + "\"\r\n" + std::to_string(recordCount) + "\r\n";
    text += std::to_string(widths.size()) + "\r\n" + joined(widths) + "\r\n";
    text += std::to_string(shown.size()) + "\r\n" + joined(shown) + "\r\n";
    text += std::to_string(returned.size()) + "\r\n";
    // With no returned columns the count 0 stands alone, whereas empty widths or shown columns
    // still leave an empty line.
    if (!returned.empty()) text += joined(returned) + "\r\n";
    // Element 0 has no place in the file: jumps[1] is the first number written.
    text += joined(std::vector<int>(jumps.begin() + 1, jumps.end())) + "\r\n";
    return text;
}

std::vector<std::string> numberedEntries(int count) {
    std::vector<std::string> entries;
    for (int n = 1; n <= count; ++n) {
        std::string number = std::to_string(n);
        // Seven digits suffice up to 9999999; 12 gives "K0000012ENTRY 0000012", 21 characters.
        number.insert(0, 7 - number.size(), '0');
        entries.push_back("K" + number + "ENTRY " + number);
    }
    return entries;
}

}  // namespace tov::testing
