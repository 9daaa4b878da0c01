#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::console {

class Volume;
struct EntryStatus;

// How a drive misbehaves in scenario tests (tests run as root, so file permissions
// cannot stand in for a write-protected diskette).
struct DriveFaults {
    bool writeProtected = false;                  // every create or write: error 70
    bool unreadable = false;                      // opening a file that exists to read it: error 70
    bool notReady = false;                        // every access: error 71
    std::optional<std::uint64_t> bytesUntilFull;  // writes beyond this many bytes: error 61
};

// What a status line that shows driveStatus() adds after it.
inline constexpr const char* kDisketteKeyHint = "   F12: change the diskette in A:";

// Drives A: and B: each hold one of a list of diskettes (directories), or none.
// Names without a drive live in the current directory, the program diskette.
struct DriveConfig {
    std::filesystem::path programDiskette = ".";
    std::vector<std::filesystem::path> disketteA;   // empty: the current directory
    std::vector<std::filesystem::path> disketteB;   // empty: no diskette in B:
    std::shared_ptr<Volume> volume = nullptr;        // where these folders are; none: the host's
};

struct DosPath;
class RandomFile;
class SequentialReader;
class FileWriter;

// When a file was last written, as DOS shows it (local time) and for comparing.
struct FileStamp {
    std::int64_t nanoseconds = 0;   // since the epoch
    std::string date;               // "12-25-1995"
    std::string time;               // "14:05"
};

struct DirectoryListing {
    std::string directory;            // e.g. "A:\"
    std::vector<std::string> names;   // DOS names as found, in upper case
    std::uint64_t bytesFree = 0;
};

// DOS files on the mapped directories (of the host, or of another volume). Names are matched
// case-insensitively; a name can never reach outside its drive's directory. Every failure is
// raised as a DosError.
class FileSystem {
public:
    explicit FileSystem(DriveConfig config);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    RandomFile openRandom(std::string_view dosName, int recordLength);   // read only
    SequentialReader openForInput(std::string_view dosName);
    // Create or replace a file whole: nothing changes on the disk until commit().
    FileWriter createForOutput(std::string_view dosName);
    DirectoryListing listDirectory(std::string_view pattern);            // e.g. "A:K*.S*"
    bool exists(std::string_view dosName);
    std::optional<FileStamp> lastWritten(std::string_view dosName);   // nothing: no such file

    // The diskette key: drive A: takes its next diskette, then none, then the first again.
    void changeDiskette(char drive = 'A');
    // One more diskette for the drive, after those it has: a drive that holds none takes it in,
    // as the applicant would; one it has already changes nothing. (The browser's page hands
    // over the diskettes uploaded while the program runs.)
    void addDiskette(char drive, const std::filesystem::path& diskette);
    std::string driveStatus() const;   // one line: what each drive holds

    DriveFaults& faults(char drive);   // 'A' or 'B'

    // Internal to console/: where a DOS name lives (raises 71 for an empty drive, 64 for a bad name).
    struct Resolved;
    Resolved resolve(std::string_view dosName) const;

private:
    struct State;
    // The volume's folder that holds the last component of `path`; fills the drive's faults.
    std::filesystem::path directoryOf(const DosPath& path, Resolved& resolved) const;
    std::optional<EntryStatus> fileStatus(const Resolved& resolved) const;

    std::unique_ptr<State> state_;
    friend class FileWriter;
};

// A random-access file of fixed-length records numbered from 1. A record past the end
// of the file reads as blanks.
class RandomFile {
public:
    ~RandomFile();
    RandomFile(RandomFile&&) noexcept;
    RandomFile& operator=(RandomFile&&) noexcept;

    // The records of contents already in memory, as a file of that name (for the messages of
    // its errors) would give them: the reading code of a file kind, without a drive.
    static RandomFile ofContents(std::shared_ptr<const std::string> contents, std::string dosName, int recordLength);

    std::string read(long recordNumber);       // exactly recordLength() bytes
    // The same into `record`, whose room serves again: for many records read in turn.
    void read(long recordNumber, std::string& record);
    int recordLength() const;
    long recordCount() const;                   // whole records in the file
    void close();

private:
    friend class FileSystem;
    struct Impl;
    explicit RandomFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Sequential input as the classic BASIC reads it. Reading past the end is error 62.
class SequentialReader {
public:
    ~SequentialReader();
    SequentialReader(SequentialReader&&) noexcept;
    SequentialReader& operator=(SequentialReader&&) noexcept;

    // Contents already in memory read as a file of that name (for the messages of its errors)
    // holding them would be: the reading code of a file kind, without a drive.
    static SequentialReader ofContents(std::string contents, std::string dosName);

    // The characters up to the next CR; an LF right after the CR belongs to the line end.
    std::string lineRead();
    // One item: leading blanks skipped, ends at a comma or a line end, may be "quoted, with commas".
    std::string listReadText();
    // One item read by the numeric-value rule.
    double listReadNumber();
    bool atEnd() const;
    void close();

private:
    friend class FileSystem;
    struct Impl;
    explicit SequentialReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Output to a temporary file beside the target; commit() flushes and renames it over the
// target, so a failed write never destroys the previous file. Dropped without commit(),
// it leaves the disk as it was. finish() does all of commit() but the rename, so that
// several files can be written whole before any of them replaces its target.
class FileWriter {
public:
    ~FileWriter();
    FileWriter(FileWriter&&) noexcept;
    FileWriter& operator=(FileWriter&&) noexcept;

    void write(std::string_view bytes);
    void writeLine(std::string_view text);   // text + CR LF
    void finish();   // flushed, on the disk and closed; raises as commit() would
    void commit();

private:
    friend class FileSystem;
    struct Impl;
    explicit FileWriter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tov::console
