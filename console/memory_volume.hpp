#pragma once
// Folders kept in memory, for the headless tests and the fuzz targets: the same behaviour as
// the host's folders behind the drives (names, errors, the temporary file of a save), none of
// their cost. Paths are taken as absolute; "." and "" are the root.
//
//     auto volume = std::make_shared<MemoryVolume>();
//     volume->makeFolder("/a");
//     volume->put("/program/INFO", bytes);
//     FileSystem files(DriveConfig{"/program", {"/a"}, {}, volume});

#include <map>

#include "console/volume.hpp"

namespace tov::console {

// A file open for reading that holds `bytes`.
std::unique_ptr<ReadableFile> readableContents(std::shared_ptr<const std::string> bytes);

class MemoryVolume : public Volume, public std::enable_shared_from_this<MemoryVolume> {
public:
    MemoryVolume();
    ~MemoryVolume() override;

    // Setting up and looking at the folders (the programs see them through a FileSystem).
    void makeFolder(const std::filesystem::path& folder);   // and the folders above it
    // Creates or replaces a file, and the folders above it; stamped with the clock.
    void put(const std::filesystem::path& file, std::string bytes);
    void put(const std::filesystem::path& file, std::shared_ptr<const std::string> bytes);   // shared, not copied
    std::optional<std::string> contents(const std::filesystem::path& file) const;   // nothing: no such file
    bool remove(const std::filesystem::path& path);   // a file or a folder with all it holds
    std::vector<std::string> entryNames(const std::filesystem::path& folder) const;   // hidden ones too, sorted
    void setLastWritten(const std::filesystem::path& path, std::int64_t nanoseconds);
    std::shared_ptr<const std::string> shared(const std::filesystem::path& file) const;   // none: no such file
    // Changes whenever an entry of the folder comes, goes or is replaced (a folder's time on the host).
    std::uint64_t changeMark(const std::filesystem::path& folder) const;

    std::optional<EntryStatus> status(const std::filesystem::path& path) override;
    std::optional<std::filesystem::path> find(const std::filesystem::path& directory, const std::string& name,
                                              const std::string& dosName) override;
    std::vector<std::string> fileNames(const std::filesystem::path& directory, const std::string& dosName) override;
    std::uint64_t freeBytes(const std::filesystem::path& directory) override;
    std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path, const std::string& dosName) override;
    std::unique_ptr<TemporaryFile> createBeside(const std::filesystem::path& target, const std::string& dosName) override;

    struct Node;

private:
    class Temporary;

    Node* nodeAt(const std::filesystem::path& path) const;
    Node* folderAt(const std::filesystem::path& path) const;   // nullptr: not a folder
    Node& makeFolderNode(const std::filesystem::path& folder);
    void changed(Node& folder);

    std::unique_ptr<Node> root_;
    // Each file made gets the next, to know it under its name; each change of a folder, its mark.
    std::uint64_t lastIdentity_ = 0;
};

}  // namespace tov::console
