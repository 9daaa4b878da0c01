#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "console/file_system_state.hpp"
#include "console/host_file.hpp"
#include "console/os_errors.hpp"

namespace tov::console {

namespace {

constexpr std::size_t kBufferLimit = 64 * 1024;

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The one temporary name of `target`: hidden, and no DOS name, so that no program lists or
// opens it. A save killed half-way leaves it behind; the next save of the same file takes it
// over, so a diskette never holds more than one per file.
std::filesystem::path temporaryNameOf(const std::filesystem::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".tov-new");
}

// A new, empty temporary file beside `target`, in place of any left by an earlier save.
std::pair<HostFile, std::filesystem::path> createTemporaryBeside(const std::filesystem::path& target,
                                                                  const std::string& dosName) {
    std::filesystem::path temporary = temporaryNameOf(target);
    struct stat old {};
    const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // Removed first and created exclusively: a link planted under that name is never followed.
    // Another save still writing it finds its file gone from the name and fails at its commit.
    ::unlink(temporary.c_str());
    HostFile file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.isOpen()) throw dosErrorFor(errno, dosName);
    fchmod(file.fd(), mode);
    return {std::move(file), std::move(temporary)};
}

}  // namespace

struct FileWriter::Impl {
    HostFile file;
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::string dosName;
    DriveFaults* faults = nullptr;
    std::string buffer;
    std::optional<int> failure;   // a write failed: the file must never replace the target
    bool finished = false;        // written whole and closed, ready to replace the target
    bool committed = false;
    struct stat created {};       // the temporary file as made, to know it under its name

    ~Impl() {
        if (!committed) {
            file.close();
            if (holdsTemporaryName()) ::unlink(temporary.c_str());
        }
    }

    // False once a later save of the same file has taken the temporary name over.
    bool holdsTemporaryName() const {
        struct stat now {};
        return ::lstat(temporary.c_str(), &now) == 0 && now.st_dev == created.st_dev && now.st_ino == created.st_ino;
    }

    [[noreturn]] void fail(int dosNumber) {
        failure = dosNumber;
        throw DosError(dosNumber, dosName);
    }
    void checkWritable() {
        if (failure) throw DosError(*failure, dosName);
        if (finished || committed) throw DosError(dos::BadFileNameOrNumber, dosName);
        if (!faults) return;
        if (faults->notReady) fail(dos::DiskNotReady);
        if (faults->writeProtected) fail(dos::PermissionDenied);
    }
    // The fault hook's disk holds only so many more bytes.
    std::string_view withinRoom(std::string_view bytes) {
        if (!faults || !faults->bytesUntilFull) return bytes;
        std::uint64_t& room = *faults->bytesUntilFull;
        const std::size_t fits = static_cast<std::size_t>(std::min<std::uint64_t>(room, bytes.size()));
        room -= fits;
        return bytes.substr(0, fits);
    }
    void flushBuffer() {
        if (const int error = writeAll(file.fd(), buffer)) fail(dosErrorNumber(error));
        buffer.clear();
    }
};

FileWriter::FileWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FileWriter::~FileWriter() = default;
FileWriter::FileWriter(FileWriter&&) noexcept = default;
FileWriter& FileWriter::operator=(FileWriter&&) noexcept = default;

FileWriter FileSystem::createForOutput(std::string_view dosName) {
    Resolved resolved = resolve(dosName);
    if (resolved.faults && resolved.faults->writeProtected) throw DosError(dos::PermissionDenied, resolved.dosName);
    std::error_code error;
    if (std::filesystem::is_directory(resolved.path, error)) throw DosError(dos::PathFileAccessError, resolved.dosName);
    auto [file, temporary] = createTemporaryBeside(resolved.path, resolved.dosName);
    auto impl = std::make_unique<FileWriter::Impl>();
    impl->file = std::move(file);
    ::fstat(impl->file.fd(), &impl->created);
    impl->temporary = std::move(temporary);
    impl->target = std::move(resolved.path);
    impl->dosName = std::move(resolved.dosName);
    impl->faults = resolved.faults;
    return FileWriter(std::move(impl));
}

void FileWriter::write(std::string_view bytes) {
    Impl& out = *impl_;
    out.checkWritable();
    const std::string_view fitting = out.withinRoom(bytes);
    out.buffer += fitting;
    if (fitting.size() < bytes.size()) out.fail(dos::DiskFull);
    if (out.buffer.size() >= kBufferLimit) out.flushBuffer();
}

void FileWriter::writeLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    write(line);
}

void FileWriter::finish() {
    Impl& out = *impl_;
    if (out.failure) throw DosError(*out.failure, out.dosName);
    if (out.finished) return;
    out.checkWritable();
    out.flushBuffer();
    if (::fsync(out.file.fd()) != 0) out.fail(dosErrorNumber(errno));
    if (const int error = out.file.close()) out.fail(dosErrorNumber(error));
    out.finished = true;
}

void FileWriter::commit() {
    finish();
    Impl& out = *impl_;
    if (out.committed) throw DosError(dos::BadFileNameOrNumber, out.dosName);
    if (out.faults && out.faults->notReady) out.fail(dos::DiskNotReady);
    if (!out.holdsTemporaryName()) out.fail(dos::PathFileAccessError);
    if (::rename(out.temporary.c_str(), out.target.c_str()) != 0) out.fail(dosErrorNumber(errno));
    out.committed = true;
    // The new name must survive a crash too: make the directory entry durable.
    HostFile directory(::open(out.target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen()) ::fsync(directory.fd());
}

}  // namespace tov::console
