/*
 * Keeps an output file whole by writing to a temporary file and renaming it over the target. The
 * order is: construct ReplacedOutput, write to temporary(), close the writer, then commit();
 * leaving without commit() removes the temporary file.
 */
#include "tools/tovdata/office_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace tov::datatool {

namespace fs = std::filesystem;

OutputFormat outputFormatOf(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".csv") return OutputFormat::Csv;
    if (ext == ".jsonl") return OutputFormat::JsonLines;
    if (ext == ".sqlite") return OutputFormat::Sqlite;
    return OutputFormat::Unknown;
}

ReplacedOutput::ReplacedOutput(fs::path target, bool keepOld) : target_(std::move(target)) {
    temporary_ = target_;
    // Beside the target, because a rename cannot cross file systems; the process number keeps two
    // running commands apart, as in out.csv.tmp-4711.
    temporary_ += ".tmp-" + std::to_string(getpid());
    std::error_code error;
    // A process that ended abruptly may have left a file under the same number.
    fs::remove(temporary_, error);
    if (keepOld && fs::exists(target_, error)) {
        fs::copy_file(target_, temporary_, fs::copy_options::overwrite_existing, error);
        if (error) throw std::runtime_error(target_.string() + ": cannot be copied: " + error.message());
    }
}

ReplacedOutput::~ReplacedOutput() {
    if (committed_) return;
    std::error_code error;
    fs::remove(temporary_, error);
}

namespace {

// The file's bytes on the disk, so that a power cut after the rename leaves the new file
// whole or the old one, never an empty one in its place.
bool syncToDisk(const fs::path& file, int openFlags) {
    // fsync flushes the file, not just what this descriptor wrote, so a fresh read-only one will
    // do.
    const int fd = open(file.c_str(), openFlags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return close(fd) == 0 && synced;
}

}  // namespace

void ReplacedOutput::commit() {
    // The writer has to be closed by now, since bytes still in a stream's buffer are not in the
    // file. A failure here leaves committed_ false, and the destructor clears up.
    if (!syncToDisk(temporary_, O_RDONLY))
        throw std::runtime_error(target_.string() + ": cannot be written: " + std::strerror(errno));
    std::error_code error;
    fs::rename(temporary_, target_, error);
    if (error) throw std::runtime_error(target_.string() + ": cannot be written: " + error.message());
    committed_ = true;
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    syncToDisk(folder, O_RDONLY | O_DIRECTORY);   // the rename itself; the file is in place either way
}

std::ofstream openTextOutput(const ReplacedOutput& output) {
    std::ofstream stream(output.temporary(), std::ios::binary);
    if (!stream) throw std::runtime_error(output.temporary().string() + ": cannot be written");
    return stream;
}

void closeTextOutput(std::ofstream& stream, const ReplacedOutput& output) {
    if (!stream.is_open()) return;
    stream.close();
    // close() flushes the last buffer, so a full disk may show only here; an earlier failed write
    // is still marked in the stream too.
    if (!stream) throw std::runtime_error(output.temporary().string() + ": cannot be written");
}

}  // namespace tov::datatool
