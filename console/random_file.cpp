#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <stdexcept>

#include "console/file_system_state.hpp"
#include "console/host_file.hpp"
#include "console/os_errors.hpp"

namespace tov::console {

struct RandomFile::Impl {
    HostFile file;
    int recordLength = 0;
    std::string dosName;
    DriveFaults* faults = nullptr;

    void checkUsable() const {
        if (!file.isOpen()) throw DosError(dos::BadFileNameOrNumber, dosName);
        if (faults && faults->notReady) throw DosError(dos::DiskNotReady, dosName);
    }
};

RandomFile::RandomFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RandomFile::~RandomFile() = default;
RandomFile::RandomFile(RandomFile&&) noexcept = default;
RandomFile& RandomFile::operator=(RandomFile&&) noexcept = default;

RandomFile FileSystem::openRandom(std::string_view dosName, int recordLength) {
    if (recordLength <= 0) throw std::invalid_argument("record length must be positive");
    const Resolved resolved = resolve(dosName);
    auto impl = std::make_unique<RandomFile::Impl>();
    impl->file = openForReading(resolved);
    impl->recordLength = recordLength;
    impl->dosName = resolved.dosName;
    impl->faults = resolved.faults;
    return RandomFile(std::move(impl));
}

std::string RandomFile::read(long recordNumber) {
    impl_->checkUsable();
    if (recordNumber < 1) throw DosError(dos::BadRecordNumber, impl_->dosName);
    const auto length = static_cast<std::size_t>(impl_->recordLength);
    std::string record(length, ' ');   // what lies past the end of the file reads as blanks
    const auto index = static_cast<unsigned long long>(recordNumber - 1);
    if (index > static_cast<unsigned long long>(std::numeric_limits<off_t>::max()) / length) return record;
    off_t offset = static_cast<off_t>(index * length);
    std::size_t filled = 0;
    while (filled < length) {
        const ssize_t got = pread(impl_->file.fd(), record.data() + filled, length - filled, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw dosErrorFor(errno, impl_->dosName);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        offset += got;
    }
    return record;
}

int RandomFile::recordLength() const { return impl_->recordLength; }

long RandomFile::recordCount() const {
    impl_->checkUsable();
    struct stat status {};
    if (fstat(impl_->file.fd(), &status) != 0) throw dosErrorFor(errno, impl_->dosName);
    return static_cast<long>(status.st_size / impl_->recordLength);
}

void RandomFile::close() {
    if (impl_) impl_->file.close();
}

}  // namespace tov::console
