/*
 * Gives a descriptor one owner that closes it, and opens regular files through that owner.
 */
#include "console/host_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/os_errors.hpp"

namespace tov::console {

HostFile& HostFile::operator=(HostFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

int HostFile::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int HostFile::close() {
    if (fd_ < 0) return 0;
    // release() clears fd_ first, so a failed close is not repeated on a number the system may
    // have given out again.
    const int result = ::close(release());
    return result == 0 ? 0 : errno;
}

HostFile openForReading(const std::filesystem::path& path, const std::string& dosName) {
    HostFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) throw dosErrorFor(errno, dosName);
    struct stat status {};
    // Asks the open descriptor, not the path, so the check concerns the very file that will be
    // read.
    if (fstat(file.fd(), &status) != 0) throw dosErrorFor(errno, dosName);
    if (!S_ISREG(status.st_mode)) throw DosError(dos::PathFileAccessError, dosName);
    return file;
}

}  // namespace tov::console
