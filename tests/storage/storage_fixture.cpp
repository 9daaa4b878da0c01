/*
 * Builds a throwaway directory tree that stands for the program diskette and the drives, and puts
 * a real console and engine on top of it, so storage tests work on actual files. Each fixture gets
 * its own tree and deletes it at the end. The keyboard backend turns one scripted key into a
 * change of diskette, which lets a test swap folders in the middle of a call. The helpers read and
 * write bytes unchanged, since line ends are part of what is tested.
 */
#include "storage_fixture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "console/printer.hpp"
#include "engine/messages.hpp"

namespace tov::testing_storage {

namespace fs = std::filesystem;

namespace {

// The process id keeps parallel test programs apart, the counter the fixtures within one program.
// The tree is removed first, because an id can come round again and find leftovers of a run that
// was cut short.
fs::path freshRoot() {
    static std::atomic<int> counter{0};
    fs::path root = fs::temp_directory_path() /
                    ("tov-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    for (const char* sub : {"program", "a", "a2", "b"}) fs::create_directories(root / sub);
    return root;
}

console::DriveConfig drivesUnder(const fs::path& root, int disketteCountA) {
    console::DriveConfig config;
    config.programDiskette = root / "program";
    config.disketteA = {root / "a"};
    if (disketteCountA > 1) config.disketteA.push_back(root / "a2");
    config.disketteB = {root / "b"};
    return config;
}

}  // namespace

console::Key DisketteKeyBackend::readKey() {
    console::Key key = HeadlessBackend::readKey();
    // Before attachDrives() has been called there is no drive to change, so the key is then passed
    // on like any other.
    if (key != disketteKey() || !files_) return key;
    files_->changeDiskette('A');
    return {};
}

StorageFixture::StorageFixture(int disketteCountA)
    : root_(freshRoot()),
      console(backend, drivesUnder(root_, disketteCountA), std::make_unique<console::CapturePrinter>(), 1),
      e(console) {
    e.fileExt = "ZRU";
    e.diskLabel = "ZRU95";
    // The numbers the message table loads; the gaps between them share slots with these.
    const std::pair<int, int> loaded[] = {{4, 36}, {51, 98}, {131, 161}, {181, 240}, {251, 400}};
    for (const auto& [first, last] : loaded)
        for (int m = first; m <= last; ++m)
            e.messages[static_cast<std::size_t>(messageSlot(m))] = "MSG " + std::to_string(m);
}

StorageFixture::~StorageFixture() {
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void StorageFixture::writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string StorageFixture::readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> StorageFixture::crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // "A\r\n\r\nB\r\n" gives A, an empty line and B; an empty file gives no lines. Text after
        // the last CR LF is reported and left out of the result.
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the file does not end in CR LF";
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in line " << lines.size() + 1;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

void StorageFixture::writeMap(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += std::to_string(n) + "\r\n";
    writeFile(program() / "MAPUNIV.ZRU", text);
}

void StorageFixture::writeIdentityMap() {
    std::vector<int> numbers;
    for (int j = 1; j <= 971; ++j) numbers.push_back(j <= 396 ? j : 0);
    writeMap(numbers);
}

std::string StorageFixture::messageLine() const {
    std::string row = console.screen().rowText(2);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}  // namespace tov::testing_storage
