/*
 * Maps DOS names to host files through two drives, each a list of folders standing for diskettes
 * with the index of the inserted one, or -1 for none. A name is parsed, directoryOf picks the
 * starting folder and walks the subdirectories, and resolve looks up the last component there.
 * Host access goes through the volume, while the drive's faults are consulted here first. Changing
 * a diskette only moves the index, so the next look-up sees the new folder.
 */
#include "console/file_system_state.hpp"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "console/cp437.hpp"
#include "console/dos_error.hpp"
#include "console/dos_names.hpp"

namespace tov::console {

namespace fs = std::filesystem;

Drive& FileSystem::State::drive(char letter) {
    // The cast only takes off the const that as_const put on, so both overloads share one switch.
    return const_cast<Drive&>(std::as_const(*this).drive(letter));
}

const Drive& FileSystem::State::drive(char letter) const {
    switch (letter) {
        case 'A': case 'a': return a;
        case 'B': case 'b': return b;
        // Names from parseDosPath carry only A or B, so this is met by a caller that passes
        // another letter directly.
        default: throw std::invalid_argument("no such drive");
    }
}

namespace {

bool isFolder(Volume& volume, const fs::path& path) {
    const auto status = volume.status(path);
    return status && status->directory;
}

// An empty directory name is the current directory.
fs::path orCurrent(const fs::path& directory) { return directory.empty() ? fs::path(".") : directory; }

Drive driveOf(const std::vector<fs::path>& diskettes) {
    Drive drive;
    for (const fs::path& diskette : diskettes) drive.diskettes.push_back(orCurrent(diskette));
    // The first diskette starts out inserted.
    drive.inserted = diskettes.empty() ? -1 : 0;
    return drive;
}

}  // namespace

FileSystem::FileSystem(DriveConfig config) : state_(std::make_unique<State>()) {
    state_->volume = config.volume ? std::move(config.volume) : makeHostVolume();
    state_->programDiskette = orCurrent(config.programDiskette);
    // Must be read before the next line fills an empty drive A with the program's own folder.
    state_->programDisketteInA = config.disketteA.empty();
    if (config.disketteA.empty()) config.disketteA.push_back(config.programDiskette);
    state_->a = driveOf(config.disketteA);
    state_->b = driveOf(config.disketteB);
}

FileSystem::~FileSystem() = default;

DriveFaults& FileSystem::faults(char drive) { return state_->drive(drive).faults; }

// Each change steps to the next diskette, and after the last one the drive is empty for one step.
// With two diskettes the index runs 0, 1, -1, 0.
void FileSystem::changeDiskette(char letter) {
    Drive& drive = state_->drive(letter);
    if (drive.diskettes.empty()) return;
    const int next = drive.inserted + 1;
    drive.inserted = next == static_cast<int>(drive.diskettes.size()) ? -1 : next;
}

void FileSystem::addDiskette(char letter, const std::filesystem::path& diskette) {
    Drive& drive = state_->drive(letter);
    const fs::path folder = orCurrent(diskette);
    // A folder already in the list is not added twice. orCurrent has turned "" into ".", so those
    // two count as the same folder.
    if (std::find(drive.diskettes.begin(), drive.diskettes.end(), folder) != drive.diskettes.end()) return;
    drive.diskettes.push_back(folder);
    // An empty drive takes the new diskette at once, even if older ones are in its list; otherwise
    // the inserted one stays.
    if (drive.inserted < 0) drive.inserted = static_cast<int>(drive.diskettes.size()) - 1;
}

std::string FileSystem::driveStatus() const {
    auto describe = [](char letter, const Drive& drive) {
        std::string text = std::string(1, letter) + ": ";
        if (drive.inserted < 0) return text + "no diskette";
        text += drive.diskettes[static_cast<std::size_t>(drive.inserted)].string();
        // Counted from 1 for the reader: index 0 of three diskettes shows "(1 of 3)".
        if (drive.diskettes.size() > 1)
            text += " (" + std::to_string(drive.inserted + 1) + " of " + std::to_string(drive.diskettes.size()) + ")";
        return text;
    };
    return describe('A', state_->a) + "   " + describe('B', state_->b);
}

// Expects resolved.dosName to be set, for the errors. Without a drive letter the program's folder
// is used and resolved.faults is left as it was, so callers must test it for null.
std::filesystem::path FileSystem::directoryOf(const DosPath& path, Resolved& resolved) const {
    fs::path directory = state_->programDiskette;
    if (path.drive) {
        Drive& drive = state_->drive(path.drive);
        resolved.faults = &drive.faults;
        if (drive.faults.notReady || drive.inserted < 0) throw DosError(dos::DiskNotReady, resolved.dosName);
        directory = drive.diskettes[static_cast<std::size_t>(drive.inserted)];
    }
    Volume& volume = *state_->volume;
    // A missing starting folder counts as a drive without a diskette; a missing subdirectory below
    // it is a path error.
    if (!isFolder(volume, directory)) throw DosError(dos::DiskNotReady, resolved.dosName);
    for (std::size_t i = 0; i + 1 < path.components.size(); ++i) {
        // DOS names are in code page 437 and are turned into UTF-8 before they are looked up on
        // the host.
        auto sub = volume.find(directory, cp437ToUtf8(path.components[i]), resolved.dosName);
        if (!sub || !isFolder(volume, *sub)) throw DosError(dos::PathNotFound, resolved.dosName);
        directory = *sub;
    }
    return directory;
}

FileSystem::Resolved FileSystem::resolve(std::string_view dosName) const {
    const DosPath path = parseDosPath(dosName);
    Resolved resolved;
    resolved.dosName = std::string(dosName);
    const fs::path directory = directoryOf(path, resolved);
    const std::string last = cp437ToUtf8(path.components.back());
    const auto found = state_->volume->find(directory, last, resolved.dosName);
    resolved.exists = found.has_value();
    // A found entry keeps the host's own spelling. A missing one gets the path it would have, with
    // the letters as typed.
    resolved.path = found ? *found : directory / last;
    return resolved;
}

std::unique_ptr<ReadableFile> openForReading(Volume& volume, const FileSystem::Resolved& resolved) {
    // Raised only for a file that exists; for a missing one the volume decides what to report.
    if (resolved.exists && resolved.faults && resolved.faults->unreadable)
        throw DosError(dos::PermissionDenied, resolved.dosName);
    return volume.openForReading(resolved.path, resolved.dosName);
}

// The status of a regular file that was found; nothing for a folder or a missing file.
std::optional<EntryStatus> FileSystem::fileStatus(const Resolved& resolved) const {
    if (!resolved.exists) return std::nullopt;
    const auto status = state_->volume->status(resolved.path);
    if (!status || status->directory) return std::nullopt;
    return status;
}

// A folder of that name does not count, as fileStatus drops it.
bool FileSystem::exists(std::string_view dosName) { return fileStatus(resolve(dosName)).has_value(); }

std::optional<FileStamp> FileSystem::lastWritten(std::string_view dosName) {
    const auto status = fileStatus(resolve(dosName));
    if (!status) return std::nullopt;
    FileStamp stamp;
    stamp.nanoseconds = status->modifiedNanoseconds;
    // The stamp keeps the full nanoseconds; only the date and time texts are cut to whole seconds.
    const std::time_t seconds = static_cast<std::time_t>(status->modifiedNanoseconds / 1'000'000'000);
    struct tm local {};
    localtime_r(&seconds, &local);
    // "12-31-1999" takes 11 bytes with its end mark and "23:59" takes 6, so both fit.
    char date[16];
    char time[8];
    std::strftime(date, sizeof date, "%m-%d-%Y", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    stamp.date = date;
    stamp.time = time;
    return stamp;
}

}  // namespace tov::console
