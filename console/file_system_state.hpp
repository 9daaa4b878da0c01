#pragma once

// The inside of FileSystem, shared by the file classes of console/ only.

#include <filesystem>
#include <string>
#include <vector>

#include "console/files.hpp"
#include "console/volume.hpp"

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
    std::shared_ptr<Volume> volume;   // where the folders are

    Drive& drive(char letter);
    const Drive& drive(char letter) const;
};

struct FileSystem::Resolved {
    std::filesystem::path path;     // where the file lives (or would be created) on the volume
    std::string dosName;            // as the program gave it, for messages
    DriveFaults* faults = nullptr;  // the drive's fault hook; none for the program diskette
    bool exists = false;
};

// Opens a resolved file for reading, as the drive's fault hook allows.
std::unique_ptr<ReadableFile> openForReading(Volume& volume, const FileSystem::Resolved& resolved);

}  // namespace tov::console
