#pragma once

// The inside of FileSystem, shared by the file classes of console/ only.

#include <filesystem>
#include <string>
#include <vector>

#include "console/directory_index.hpp"
#include "console/files.hpp"
#include "console/host_file.hpp"

namespace tov::console {

// One drive: its diskettes and which of them is inserted.
struct Drive {
    std::vector<std::filesystem::path> diskettes;
    int inserted = -1;   // index into diskettes, -1: no diskette
    DriveFaults faults;
};

struct FileSystem::State {
    std::filesystem::path programDiskette;
    bool programDisketteInA = false;   // A: was given no diskettes of its own
    Drive a;
    Drive b;
    DirectoryIndex names;   // the entries of the folders, found by their DOS names

    Drive& drive(char letter);
    const Drive& drive(char letter) const;
};

struct FileSystem::Resolved {
    std::filesystem::path path;     // where the file lives (or would be created) on the host
    std::string dosName;            // as the program gave it, for messages
    DriveFaults* faults = nullptr;  // the drive's fault hook; none for the program diskette
    bool exists = false;
};

// Opens a resolved file for reading, as the drive's fault hook allows.
HostFile openForReading(const FileSystem::Resolved& resolved);

}  // namespace tov::console
