#pragma once

#include <filesystem>
#include <string>

namespace tov::console {

// An open file descriptor that closes itself.
class HostFile {
public:
    HostFile() = default;
    explicit HostFile(int descriptor) : fd_(descriptor) {}
    ~HostFile() { close(); }
    HostFile(HostFile&& other) noexcept : fd_(other.release()) {}
    HostFile& operator=(HostFile&& other) noexcept;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    int release();
    int close();   // 0 or the errno of a failed close

private:
    int fd_ = -1;
};

// Opens an existing regular file for reading; raises 53 when it is missing, 75 for a directory.
HostFile openForReading(const std::filesystem::path& path, const std::string& dosName);

}  // namespace tov::console
