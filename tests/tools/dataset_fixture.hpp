#pragma once
// Test support: scratch folders, whole-file access and the source folders of the tree.

#include <filesystem>
#include <string>

namespace tov::datatool::testing {

// A fresh folder under the system's temporary directory, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::filesystem::path sourceTree();                  // the checkout
std::filesystem::path miniSource();                  // tests/tools/fixtures/mini
std::filesystem::path sampleSource(const std::string& institution);  // sample/zru, sample/qsu

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// Copies every file of one folder into another.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tov::datatool::testing
