#include <algorithm>

#include "console/dos_error.hpp"
#include "console/file_system_state.hpp"
#include "console/numbers.hpp"

namespace tov::console {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfFileMark = '\x1A';   // Ctrl+Z, which DOS editors put after the last line
constexpr const char* kLineEnds = "\r\n";
constexpr const char* kItemEnds = "\r\n,";
constexpr const char* kQuotedEnds = "\r\n\"";

// Up to the end of the file, which may still grow while it is read.
std::string readWhole(ReadableFile& file) {
    std::string data(static_cast<std::size_t>(file.size()), '\0');
    data.resize(file.readAt(0, data.data(), data.size()));
    char more[4096];
    while (const std::size_t got = file.readAt(data.size(), more, sizeof more)) data.append(more, got);
    return data;
}

}  // namespace

// The file is small text; it is read whole when opened. A line end is CR, CR LF, or a bare
// LF, so that text written on Unix reads the same.
struct SequentialReader::Impl {
    std::string data;
    std::size_t position = 0;
    std::string dosName;
    bool open = true;

    bool atEnd() const { return position >= data.size(); }
    bool atLineEnd() const { return !atEnd() && (data[position] == kCR || data[position] == kLF); }

    void checkReadable() const {
        if (!open) throw DosError(dos::BadFileNameOrNumber, dosName);
        if (atEnd()) throw DosError(dos::InputPastEndOfFile, dosName);
    }
    void skipLineEnd() {
        if (atEnd()) return;
        if (data[position++] == kCR && !atEnd() && data[position] == kLF) ++position;
    }
    void skipBlanks() {
        while (!atEnd() && (data[position] == ' ' || data[position] == '\t')) ++position;
    }
    // The characters from here up to the first of `stops` (or the end), passed over.
    std::string takeUntilAny(const char* stops) {
        const std::size_t end = std::min(data.find_first_of(stops, position), data.size());
        std::string taken = data.substr(position, end - position);
        position = end;
        return taken;
    }
    // Up to the next comma or line end, which is passed over.
    std::string takeUntilSeparator() {
        std::string item = takeUntilAny(kItemEnds);
        passSeparator();
        return item;
    }
    void passSeparator() {
        if (atLineEnd())
            skipLineEnd();
        else if (!atEnd())
            ++position;   // the comma
    }
    std::string takeQuoted() {
        ++position;   // the opening quote
        std::string item = takeUntilAny(kQuotedEnds);
        if (!atEnd() && data[position] == '"') ++position;
        takeUntilSeparator();   // anything after the closing quote is not part of the item
        return item;
    }
};

SequentialReader::SequentialReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SequentialReader::~SequentialReader() = default;
SequentialReader::SequentialReader(SequentialReader&&) noexcept = default;
SequentialReader& SequentialReader::operator=(SequentialReader&&) noexcept = default;

SequentialReader SequentialReader::ofContents(std::string contents, std::string dosName) {
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(contents);
    if (!impl->data.empty() && impl->data.back() == kEndOfFileMark) impl->data.pop_back();
    impl->dosName = std::move(dosName);
    return SequentialReader(std::move(impl));
}

SequentialReader FileSystem::openForInput(std::string_view dosName) {
    const Resolved resolved = resolve(dosName);
    const std::unique_ptr<ReadableFile> file = openForReading(*state_->volume, resolved);
    return SequentialReader::ofContents(readWhole(*file), resolved.dosName);
}

std::string SequentialReader::lineRead() {
    Impl& in = *impl_;
    in.checkReadable();
    std::string line = in.takeUntilAny(kLineEnds);
    in.skipLineEnd();
    return line;
}

std::string SequentialReader::listReadText() {
    Impl& in = *impl_;
    in.checkReadable();
    in.skipBlanks();
    if (!in.atEnd() && in.data[in.position] == '"') return in.takeQuoted();
    return in.takeUntilSeparator();
}

double SequentialReader::listReadNumber() { return numericValue(listReadText()); }

bool SequentialReader::atEnd() const { return !impl_->open || impl_->atEnd(); }

void SequentialReader::close() {
    if (impl_) impl_->open = false;
}

}  // namespace tov::console
