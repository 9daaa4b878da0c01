/*
 * Carries out the Volume operations on the host's own file system. Names are looked up through one
 * DirectoryIndex kept for the life of the volume, and the other calls go to the system or to the
 * host helpers. Once a file is open, its size and reads depend on the descriptor and no longer on
 * its path.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/directory_index.hpp"
#include "console/host_directory.hpp"
#include "console/host_file.hpp"
#include "console/host_temporary_file.hpp"
#include "console/os_errors.hpp"
#include "console/volume.hpp"

namespace tov::console {

namespace {

std::int64_t nanosecondsOf(const struct timespec& time) {
    // The seconds are widened to 64 bits before the multiplication; 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

class HostReadableFile : public ReadableFile {
public:
    HostReadableFile(HostFile file, std::string dosName) : file_(std::move(file)), dosName_(std::move(dosName)) {}

    std::uint64_t size() override {
        struct stat status {};
        if (fstat(file_.fd(), &status) != 0) throw dosErrorFor(errno, dosName_);
        return static_cast<std::uint64_t>(status.st_size);
    }

    // Goes on after short reads, so a result below length means the end of the file was reached:
    // 20 bytes asked at offset 90 of a 100-byte file return 10. pread takes its own offset and
    // leaves the descriptor's position alone.
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t length) override {
        std::size_t filled = 0;
        while (filled < length) {
            const ssize_t got = pread(file_.fd(), into + filled, length - filled, static_cast<off_t>(offset + filled));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw dosErrorFor(errno, dosName_);
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        return filled;
    }

private:
    HostFile file_;
    std::string dosName_;
};

class HostVolume : public Volume {
public:
    // Any failure of stat gives nothing, not just a missing entry, and so do devices, pipes and
    // sockets. Links are followed, so a link to a file counts as that file.
    std::optional<EntryStatus> status(const std::filesystem::path& path) override {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) return std::nullopt;
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return std::nullopt;
        return EntryStatus{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size),
                           nanosecondsOf(status.st_mtim)};
    }

    std::optional<std::filesystem::path> find(const std::filesystem::path& directory, const std::string& name,
                                              const std::string& dosName) override {
        return names_.find(directory, name, dosName);
    }

    std::vector<std::string> fileNames(const std::filesystem::path& directory, const std::string& dosName) override {
        return regularFileNames(directory, dosName);
    }

    // The qualifier is needed: inside the class the plain name means this member, which would call
    // itself.
    std::uint64_t freeBytes(const std::filesystem::path& directory) override { return console::freeBytes(directory); }

    std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path, const std::string& dosName) override {
        return std::make_unique<HostReadableFile>(console::openForReading(path, dosName), dosName);
    }

    std::unique_ptr<TemporaryFile> createBeside(const std::filesystem::path& target, const std::string& dosName) override {
        return createHostTemporaryFile(target, dosName);
    }

private:
    DirectoryIndex names_;   // the entries of the folders, found by their DOS names
};

}  // namespace

std::shared_ptr<Volume> makeHostVolume() { return std::make_shared<HostVolume>(); }

}  // namespace tov::console
