#include "console/host_temporary_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/host_file.hpp"
#include "console/os_errors.hpp"

namespace tov::console {

namespace {

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

class HostTemporaryFile : public TemporaryFile {
public:
    HostTemporaryFile(HostFile file, std::filesystem::path target, std::filesystem::path temporary)
        : file_(std::move(file)), target_(std::move(target)), temporary_(std::move(temporary)) {
        ::fstat(file_.fd(), &created_);
    }

    ~HostTemporaryFile() override {
        if (replaced_) return;
        file_.close();
        if (holdsTemporaryName()) ::unlink(temporary_.c_str());
    }

    int write(std::string_view bytes) override {
        const int error = writeAll(file_.fd(), bytes);
        return error ? dosErrorNumber(error) : 0;
    }

    int finish() override {
        if (::fsync(file_.fd()) != 0) return dosErrorNumber(errno);
        if (const int error = file_.close()) return dosErrorNumber(error);
        return 0;
    }

    int replaceTarget() override {
        if (!holdsTemporaryName()) return dos::PathFileAccessError;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) return dosErrorNumber(errno);
        replaced_ = true;
        // The new name must survive a crash too: make the directory entry durable.
        HostFile directory(::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.isOpen()) ::fsync(directory.fd());
        return 0;
    }

private:
    // False once a later save of the same file has taken the temporary name over.
    bool holdsTemporaryName() const {
        struct stat now {};
        return ::lstat(temporary_.c_str(), &now) == 0 && now.st_dev == created_.st_dev && now.st_ino == created_.st_ino;
    }

    HostFile file_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    struct stat created_ {};   // the temporary file as made, to know it under its name
    bool replaced_ = false;
};

}  // namespace

std::unique_ptr<TemporaryFile> createHostTemporaryFile(const std::filesystem::path& target, const std::string& dosName) {
    std::filesystem::path temporary = temporaryNameOf(target);
    struct stat old {};
    const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // Removed first and created exclusively: a link planted under that name is never followed.
    // Another save still writing it finds its file gone from the name and fails at its commit.
    ::unlink(temporary.c_str());
    HostFile file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.isOpen()) throw dosErrorFor(errno, dosName);
    fchmod(file.fd(), mode);
    return std::make_unique<HostTemporaryFile>(std::move(file), target, std::move(temporary));
}

}  // namespace tov::console
