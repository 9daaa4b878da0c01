#include "essay/essay_disk.hpp"

#include <limits>

#include "console/dos_error.hpp"
#include "console/files.hpp"

namespace tov::essay {

std::string essayPath(char drive, std::string_view fileName) {
    return std::string(1, drive) + ":\\" + std::string(fileName);
}

// Every byte of the file in one read: the file as one record as long as the file.
std::string readEssayFile(console::FileSystem& files, std::string_view path) {
    const long length = files.openRandom(path, 1).recordCount();
    if (length > std::numeric_limits<int>::max()) throw console::DosError(console::dos::DeviceIOError, std::string(path));
    std::string bytes;
    if (length > 0) bytes = files.openRandom(path, static_cast<int>(length)).read(1);
    if (bytes.ends_with("\r\n")) bytes.resize(bytes.size() - 2);
    return bytes;
}

void writeEssayFile(console::FileSystem& files, std::string_view path, std::string_view text) {
    console::FileWriter writer = files.createForOutput(path);
    writer.write(text);
    writer.write("\r\n");
    writer.commit();
}

}  // namespace tov::essay
