/*
 * Reads fixed-length records, numbered from 1, from a file on a volume or from a string in memory.
 * Both factories reject a record length below 1 and fill an Impl; read and recordCount then check
 * it with checkUsable before they touch the file. Closing drops the file but keeps the name for
 * later errors.
 */
#include <limits>
#include <stdexcept>

#include "console/dos_error.hpp"
#include "console/file_system_state.hpp"
#include "console/memory_volume.hpp"

namespace tov::console {

struct RandomFile::Impl {
    std::unique_ptr<ReadableFile> file;
    int recordLength = 0;
    std::string dosName;
    // Not owned, and null for a file made by ofContents. It is looked at on every access, so a
    // drive that becomes not ready after the opening still raises the error.
    DriveFaults* faults = nullptr;

    void checkUsable() const {
        if (!file) throw DosError(dos::BadFileNameOrNumber, dosName);
        if (faults && faults->notReady) throw DosError(dos::DiskNotReady, dosName);
    }
};

RandomFile::RandomFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
RandomFile::~RandomFile() = default;
RandomFile::RandomFile(RandomFile&&) noexcept = default;
RandomFile& RandomFile::operator=(RandomFile&&) noexcept = default;

namespace {

void checkRecordLength(int recordLength) {
    if (recordLength <= 0) throw std::invalid_argument("record length must be positive");
}

}  // namespace

RandomFile FileSystem::openRandom(std::string_view dosName, int recordLength) {
    // recordCount and the range check in read divide by this length, so zero must not get through.
    checkRecordLength(recordLength);
    const Resolved resolved = resolve(dosName);
    auto impl = std::make_unique<RandomFile::Impl>();
    impl->file = openForReading(*state_->volume, resolved);
    impl->recordLength = recordLength;
    impl->dosName = resolved.dosName;
    impl->faults = resolved.faults;
    return RandomFile(std::move(impl));
}

RandomFile RandomFile::ofContents(std::shared_ptr<const std::string> contents, std::string dosName, int recordLength) {
    checkRecordLength(recordLength);
    auto impl = std::make_unique<Impl>();
    impl->file = readableContents(std::move(contents));
    impl->recordLength = recordLength;
    impl->dosName = std::move(dosName);
    return RandomFile(std::move(impl));
}

std::string RandomFile::read(long recordNumber) {
    std::string record;
    // The overload that takes a string lets a caller reuse one buffer over many records.
    read(recordNumber, record);
    return record;
}

void RandomFile::read(long recordNumber, std::string& record) {
    impl_->checkUsable();
    if (recordNumber < 1) throw DosError(dos::BadRecordNumber, impl_->dosName);
    const auto length = static_cast<std::size_t>(impl_->recordLength);
    record.assign(length, ' ');   // what lies past the end of the file reads as blanks
    const auto index = static_cast<std::uint64_t>(recordNumber - 1);
    // Keeps index * length within a signed 64-bit offset; a record beyond that is left all blank.
    // At length 128, record 3 has index 2 and starts at byte 256.
    if (index > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / length) return;
    impl_->file->readAt(index * length, record.data(), length);
}

int RandomFile::recordLength() const { return impl_->recordLength; }

long RandomFile::recordCount() const {
    impl_->checkUsable();
    // An incomplete last record is not counted: 300 bytes at length 128 give 2.
    return static_cast<long>(impl_->file->size() / static_cast<std::uint64_t>(impl_->recordLength));
}

void RandomFile::close() {
    // A second close does nothing, and neither does closing an object that was moved from.
    if (impl_) impl_->file.reset();
}

}  // namespace tov::console
