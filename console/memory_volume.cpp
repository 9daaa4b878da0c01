/*
 * Keeps a tree of folders and files in memory and offers it through the calls of a volume. Paths
 * are walked name by name from the root, and a file's bytes are immutable and shared, so a reader
 * keeps what it opened while the file is replaced or removed. A save goes through a temporary
 * entry: createBeside puts it in the folder, write gathers bytes outside the tree, and
 * replaceTarget moves the entry to the target name. One growing counter numbers both files and
 * folder changes, which lets a save recognise its own entry.
 */
#include "console/memory_volume.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "console/dos_error.hpp"
#include "console/dos_names.hpp"

namespace tov::console {

namespace fs = std::filesystem;

struct MemoryVolume::Node {
    bool folder = false;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> entries;   // of a folder, in byte order
    // Replaced as a whole and never altered in place, since open readers may share it. The default
    // is an empty string, not null, so size() can be asked of a new node.
    std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();   // of a file
    std::int64_t modified = 0;
    // For a file, the number it got when created; for a folder, the number of the last change to
    // its entries.
    std::uint64_t identity = 0;
};

namespace {

// What a 3.5-inch high-density diskette holds.
constexpr std::uint64_t kDisketteBytes = 1'457'664;

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Calls `visit` with each name of the path below the root, while it returns true; false for a
// path that climbs ("..") or a visit that stopped.
template <typename Visit>
bool visitNames(std::string_view path, Visit&& visit) {
    // Empty names and "." are skipped, so "/A//B/" visits A and then B, and absolute and relative
    // paths lead to the same place.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == ".." || !visit(name)) return false;
    }
    return true;
}

class MemoryReadableFile : public ReadableFile {
public:
    explicit MemoryReadableFile(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t size() override { return bytes_->size(); }

    std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) override {
        // This test also keeps the subtraction below from wrapping. With 10 bytes, offset 8 and
        // length 5, the read takes 2.
        if (offset >= bytes_->size()) return 0;
        const std::size_t taken = std::min<std::size_t>(length, bytes_->size() - static_cast<std::size_t>(offset));
        std::memcpy(into, bytes_->data() + offset, taken);
        return taken;
    }

private:
    std::shared_ptr<const std::string> bytes_;   // as they were when the file was opened
};

}  // namespace

std::unique_ptr<ReadableFile> readableContents(std::shared_ptr<const std::string> bytes) {
    return std::make_unique<MemoryReadableFile>(std::move(bytes));
}

// A save in progress. Its entry in the folder stays empty until replaceTarget, and destroying the
// object before that removes the entry, so an abandoned save leaves the target as it was.
class MemoryVolume::Temporary : public TemporaryFile {
public:
    Temporary(std::shared_ptr<MemoryVolume> volume, fs::path target, std::uint64_t identity)
        : volume_(std::move(volume)), target_(std::move(target)), temporary_(temporaryNameOf(target_)),
          identity_(identity) {}

    ~Temporary() override {
        // The name may belong to a later save by now, and that entry must stay.
        if (replaced_ || !holdsTemporaryName()) return;
        Node& folder = *volume_->folderAt(temporary_.parent_path());
        folder.entries.erase(temporary_.filename().string());
        volume_->changed(folder);
    }

    int write(std::string_view bytes) override {
        written_ += bytes;
        return 0;
    }
    int finish() override { return 0; }

    int replaceTarget() override {
        if (!holdsTemporaryName()) return dos::PathFileAccessError;
        Node& folder = *volume_->folderAt(target_.parent_path());
        // The reference stays good while the temporary entry is erased below, because a std::map
        // leaves its other elements in place. A target that did not exist starts as a null entry
        // and is filled further down.
        auto& kept = folder.entries[target_.filename().string()];
        if (kept && kept->folder) return dos::PathFileAccessError;
        const auto temporary = folder.entries.find(temporary_.filename().string());
        std::unique_ptr<Node> file = std::move(temporary->second);
        folder.entries.erase(temporary);
        file->bytes = std::make_shared<const std::string>(std::move(written_));
        file->modified = now();
        kept = std::move(file);
        volume_->changed(folder);
        replaced_ = true;
        return 0;
    }

private:
    // False once a later save of the same file has taken the temporary name over.
    bool holdsTemporaryName() const {
        const Node* file = volume_->nodeAt(temporary_);
        return file && file->identity == identity_;
    }

    // Shared ownership keeps the volume alive for as long as a save is open.
    std::shared_ptr<MemoryVolume> volume_;
    fs::path target_;
    fs::path temporary_;
    std::uint64_t identity_;
    std::string written_;
    bool replaced_ = false;
};

MemoryVolume::MemoryVolume() : root_(std::make_unique<Node>()) {
    root_->folder = true;
    root_->modified = now();
}

// Defined here because destroying root_ needs the complete Node, which only this source file has.
MemoryVolume::~MemoryVolume() = default;

// An empty path or "/" gives the root. A missing name, a ".." or a path that goes on through a
// file gives null.
MemoryVolume::Node* MemoryVolume::nodeAt(const fs::path& path) const {
    Node* node = root_.get();
    const bool found = visitNames(path.native(), [&](std::string_view name) {
        if (!node->folder) return false;
        const auto entry = node->entries.find(name);
        if (entry == node->entries.end()) return false;
        node = entry->second.get();
        return true;
    });
    return found ? node : nullptr;
}

MemoryVolume::Node* MemoryVolume::folderAt(const fs::path& path) const {
    Node* node = nodeAt(path);
    return node && node->folder ? node : nullptr;
}

MemoryVolume::Node& MemoryVolume::makeFolderNode(const fs::path& folder) {
    Node* node = root_.get();
    visitNames(folder.native(), [&](std::string_view name) {
        std::unique_ptr<Node>& entry = node->entries[std::string(name)];
        // A file that stands where a folder is needed is replaced by an empty folder.
        if (!entry || !entry->folder) {
            changed(*node);
            entry = std::make_unique<Node>();
            entry->folder = true;
            entry->modified = now();
        }
        node = entry.get();
        return true;
    });
    return *node;
}

void MemoryVolume::makeFolder(const fs::path& folder) { makeFolderNode(folder); }

void MemoryVolume::put(const fs::path& file, std::string bytes) {
    put(file, std::make_shared<const std::string>(std::move(bytes)));
}

// Replaces whatever had the name, even a folder with all it holds. The bytes are shared with the
// caller and must not be null, because later calls read their size unchecked.
void MemoryVolume::put(const fs::path& file, std::shared_ptr<const std::string> bytes) {
    Node& folder = makeFolderNode(file.parent_path());
    changed(folder);
    std::unique_ptr<Node>& entry = folder.entries[file.filename().string()];
    entry = std::make_unique<Node>();
    entry->bytes = std::move(bytes);
    entry->modified = now();
    entry->identity = ++lastIdentity_;
}

std::optional<std::string> MemoryVolume::contents(const fs::path& file) const {
    const Node* node = nodeAt(file);
    if (!node || node->folder) return std::nullopt;
    return *node->bytes;
}

bool MemoryVolume::remove(const fs::path& path) {
    Node* folder = folderAt(path.parent_path());
    // A path ending in a slash has an empty file name and is refused. Erasing a folder's entry
    // destroys everything below it, since each node owns its entries.
    if (!folder || path.filename().empty() || folder->entries.erase(path.filename().string()) == 0) return false;
    changed(*folder);
    return true;
}

std::shared_ptr<const std::string> MemoryVolume::shared(const fs::path& file) const {
    const Node* node = nodeAt(file);
    return node && !node->folder ? node->bytes : nullptr;
}

// Grows with each change to the folder's own entries; a write inside an existing subfolder leaves
// it alone. It is 0 for a missing folder, and for one whose entries have not changed yet.
std::uint64_t MemoryVolume::changeMark(const fs::path& folder) const {
    const Node* node = folderAt(folder);
    return node ? node->identity : 0;
}

void MemoryVolume::changed(Node& folder) {
    folder.modified = now();
    folder.identity = ++lastIdentity_;
}

std::vector<std::string> MemoryVolume::entryNames(const fs::path& folder) const {
    std::vector<std::string> names;
    if (const Node* node = folderAt(folder))
        for (const auto& [name, entry] : node->entries) names.push_back(name);
    return names;
}

void MemoryVolume::setLastWritten(const fs::path& path, std::int64_t nanoseconds) {
    // Does not go through changed(), so the folder's change mark stays the same. A missing path is
    // ignored.
    if (Node* node = nodeAt(path)) node->modified = nanoseconds;
}

std::optional<EntryStatus> MemoryVolume::status(const fs::path& path) {
    const Node* node = nodeAt(path);
    if (!node) return std::nullopt;
    return EntryStatus{node->folder, node->folder ? 0 : node->bytes->size(), node->modified};
}

std::optional<fs::path> MemoryVolume::find(const fs::path& directory, const std::string& name, const std::string&) {
    const Node* folder = folderAt(directory);
    if (!folder) return std::nullopt;
    // An exact match wins. Otherwise the first entry in byte order that sameDosName accepts is
    // taken, and the path returned has the spelling stored in the folder.
    if (folder->entries.find(name) != folder->entries.end()) return directory / name;
    for (const auto& [entry, node] : folder->entries)
        if (sameDosName(entry, name)) return directory / entry;
    return std::nullopt;
}

std::vector<std::string> MemoryVolume::fileNames(const fs::path& directory, const std::string& dosName) {
    const Node* folder = folderAt(directory);
    // A missing folder is an error here, while entryNames gives an empty list for it.
    if (!folder) throw DosError(dos::PathNotFound, dosName);
    std::vector<std::string> names;
    for (const auto& [name, entry] : folder->entries)
        if (!entry->folder) names.push_back(name);
    return names;
}

// Counts only files directly in this folder, by their exact length: files of 1,000,000 and 400,000
// bytes leave 57,664. A missing folder counts as empty, and an overfull one gives 0 instead of
// wrapping.
std::uint64_t MemoryVolume::freeBytes(const fs::path& directory) {
    std::uint64_t used = 0;
    if (const Node* folder = folderAt(directory))
        for (const auto& [name, entry] : folder->entries) used += entry->folder ? 0 : entry->bytes->size();
    return used < kDisketteBytes ? kDisketteBytes - used : 0;
}

std::unique_ptr<ReadableFile> MemoryVolume::openForReading(const fs::path& path, const std::string& dosName) {
    const Node* node = nodeAt(path);
    if (!node) throw DosError(dos::FileNotFound, dosName);
    if (node->folder) throw DosError(dos::PathFileAccessError, dosName);
    return readableContents(node->bytes);
}

std::unique_ptr<TemporaryFile> MemoryVolume::createBeside(const fs::path& target, const std::string& dosName) {
    Node* folder = folderAt(target.parent_path());
    if (!folder) throw DosError(dos::PathNotFound, dosName);
    auto file = std::make_unique<Node>();
    file->modified = now();
    file->identity = ++lastIdentity_;
    // Copied now, because the node is moved into the folder on the next line.
    const std::uint64_t identity = file->identity;
    // A second save of the same target takes this entry over. The first save then no longer finds
    // its own identity, so its replaceTarget fails and its destructor removes nothing.
    folder->entries[temporaryNameOf(target).filename().string()] = std::move(file);
    changed(*folder);
    // Needs a volume that is already owned by a shared_ptr; otherwise shared_from_this throws.
    return std::make_unique<Temporary>(shared_from_this(), target, identity);
}

}  // namespace tov::console
