#include "essay/essay_disk.hpp"

#include "console/files.hpp"

namespace tov::essay {

std::string essayPath(char drive, std::string_view fileName) {
    return std::string(1, drive) + ":\\" + std::string(fileName);
}

// Every byte of the file, read as records of one byte.
std::string readEssayFile(console::FileSystem& files, std::string_view path) {
    console::RandomFile file = files.openRandom(path, 1);
    std::string bytes;
    const long length = file.recordCount();
    bytes.reserve(static_cast<std::size_t>(length));
    for (long record = 1; record <= length; ++record) bytes += file.read(record);
    file.close();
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
