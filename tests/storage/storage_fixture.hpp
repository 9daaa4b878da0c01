#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"

namespace tov::testing_storage {

// The headless keyboard with the terminal's diskette key: F12 in the script changes the
// diskette in drive A: and is not passed on.
class DisketteKeyBackend : public console::HeadlessBackend {
public:
    static console::Key disketteKey() { return console::extendedKey(134); }

    console::Key readKey() override;
    void attachDrives(console::FileSystem& files) override { files_ = &files; }

private:
    console::FileSystem* files_ = nullptr;
};

// An engine on the headless console with three folders: the program diskette (the current
// directory), drive A: and drive B:. Messages read "MSG <n>" so a test can see which one is on
// the message line.
class StorageFixture {
    std::filesystem::path root_;   // first: the console's drives live below it

public:
    // `disketteCountA` diskettes for drive A: (the diskette key brings in the next one).
    explicit StorageFixture(int disketteCountA = 1);
    ~StorageFixture();

    std::filesystem::path program() const { return root_ / "program"; }
    std::filesystem::path driveA() const { return root_ / "a"; }
    std::filesystem::path secondDisketteA() const { return root_ / "a2"; }
    std::filesystem::path driveB() const { return root_ / "b"; }

    static void writeFile(const std::filesystem::path& file, const std::string& bytes);
    static std::string readFile(const std::filesystem::path& file);
    // The lines of a CR LF file; fails the test when a line end is not CR LF.
    static std::vector<std::string> crlfLines(const std::string& bytes);

    // MAPUNIV.ZRU on the program diskette: the numbers one per line.
    void writeMap(const std::vector<int>& numbers);
    // A map of 971 numbers: line j holds field j up to 396, then 0.
    void writeIdentityMap();
    std::string messageLine() const;   // row 2, trailing blanks dropped

    DisketteKeyBackend backend;
    console::Console console;
    Engine e;
};

}  // namespace tov::testing_storage
