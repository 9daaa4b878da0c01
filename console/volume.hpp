#pragma once
// Where the folders behind the drives are kept: the host's file system (the programs) or memory
// (the headless tests and the fuzz targets). FileSystem turns DOS names into paths of a volume and
// keeps the rules of the drives (diskettes, faults, errors); a volume only stores and finds.
// Every operation that fails raises the DosError of the failure (or returns its number).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::console {

struct EntryStatus {
    bool directory = false;   // otherwise a regular file
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;   // since the epoch
};

// A file open for reading: what it held when it was opened, whatever replaces it later.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    virtual std::uint64_t size() = 0;
    // Up to `length` bytes from `offset`; fewer at the end of the file.
    virtual std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) = 0;
};

// A new file under the one temporary name of its target, beside it, that no DOS name reaches.
// Each step returns 0 or the DOS error number of its failure. Dropped before it replaced its
// target, it removes itself, unless a later save of the same target took the name over.
class TemporaryFile {
public:
    virtual ~TemporaryFile() = default;
    virtual int write(std::string_view bytes) = 0;
    virtual int finish() = 0;          // on the disk and closed
    virtual int replaceTarget() = 0;   // 75 when a later save has taken the temporary name over
};

class Volume {
public:
    virtual ~Volume() = default;

    // Nothing: no entry there, or one that is neither a regular file nor a folder.
    virtual std::optional<EntryStatus> status(const std::filesystem::path& path) = 0;
    // The entry of `directory` whose name equals `name` but for the case of ASCII letters; an
    // exact match wins, then the first of the others in byte order.
    virtual std::optional<std::filesystem::path> find(const std::filesystem::path& directory, const std::string& name,
                                                      const std::string& dosName) = 0;
    // The names of the regular files of a folder, sorted.
    virtual std::vector<std::string> fileNames(const std::filesystem::path& directory, const std::string& dosName) = 0;
    virtual std::uint64_t freeBytes(const std::filesystem::path& directory) = 0;
    // An existing regular file; raises 53 when it is missing, 75 for a folder.
    virtual std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path,
                                                         const std::string& dosName) = 0;
    // The temporary file of `target`, empty, in place of any an earlier save left behind.
    virtual std::unique_ptr<TemporaryFile> createBeside(const std::filesystem::path& target,
                                                        const std::string& dosName) = 0;
};

// The one temporary name of `target`: hidden, and no DOS name, so that no program lists or
// opens it. A save killed half-way leaves it behind; the next save of the same file takes it
// over, so a diskette never holds more than one per file.
inline std::filesystem::path temporaryNameOf(const std::filesystem::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".tov-new");
}

// The host's folders (each FileSystem has its own, for the look-ups it keeps).
std::shared_ptr<Volume> makeHostVolume();

}  // namespace tov::console
