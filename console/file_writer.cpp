/*
 * Collects output in memory, passes it in chunks to a temporary file beside the target, and
 * replaces the target only at commit(). A write runs through checkWritable(), withinRoom() and the
 * buffer, and flushBuffer() empties the buffer once it is large enough. A failure raised through
 * fail() is remembered in the shared Impl, so later calls raise it again and the temporary file
 * cannot reach the target.
 */
#include <optional>

#include "console/dos_error.hpp"
#include "console/file_system_state.hpp"

namespace tov::console {

namespace {

constexpr std::size_t kBufferLimit = 64 * 1024;

}  // namespace

struct FileWriter::Impl {
    std::unique_ptr<TemporaryFile> file;
    std::string dosName;
    DriveFaults* faults = nullptr;
    std::string buffer;
    std::optional<int> failure;   // a write failed: the file must never replace the target
    bool finished = false;        // written whole and closed, ready to replace the target
    bool committed = false;

    [[noreturn]] void fail(int dosNumber) {
        failure = dosNumber;
        throw DosError(dosNumber, dosName);
    }
    void failOn(int dosNumber) {
        if (dosNumber != 0) fail(dosNumber);
    }
    // A finished or committed writer is refused without calling fail(): a stray write after
    // finish() raises an error but leaves the file fit for commit().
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
        // A reference, so the count goes down in the drive's own hook and carries over to other
        // writers there. With 10 bytes of room, a write of 25 passes 10 and leaves 0.
        std::uint64_t& room = *faults->bytesUntilFull;
        const std::size_t fits = static_cast<std::size_t>(std::min<std::uint64_t>(room, bytes.size()));
        room -= fits;
        return bytes.substr(0, fits);
    }
    void flushBuffer() {
        failOn(file->write(buffer));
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
    Volume& volume = *state_->volume;
    const auto there = volume.status(resolved.path);
    if (there && there->directory) throw DosError(dos::PathFileAccessError, resolved.dosName);
    auto impl = std::make_unique<FileWriter::Impl>();
    impl->file = volume.createBeside(resolved.path, resolved.dosName);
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
    // The limit is a threshold, not a maximum: one large write joins the buffer whole and is
    // flushed with it.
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
    // Has to come before checkWritable(), which refuses a finished writer; commit() relies on this
    // after an explicit finish().
    if (out.finished) return;
    out.checkWritable();
    out.flushBuffer();
    out.failOn(out.file->finish());
    out.finished = true;
}

void FileWriter::commit() {
    finish();
    Impl& out = *impl_;
    // A second commit() gets past finish(), which returns early, and is caught here.
    if (out.committed) throw DosError(dos::BadFileNameOrNumber, out.dosName);
    if (out.faults && out.faults->notReady) out.fail(dos::DiskNotReady);
    out.failOn(out.file->replaceTarget());
    out.committed = true;
}

}  // namespace tov::console
