#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/dos_error.hpp"
#include "console/files.hpp"

namespace tov::console::testing_support {

// A scratch folder holding a program diskette and diskettes for A: and B:, removed afterwards.
class Diskettes : public ::testing::Test {
protected:
    // Made in the constructor, so that fixtures can build a FileSystem on it as a member.
    Diskettes() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tov-console-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        for (const char* name : {"program", "a1", "a2", "b1"}) std::filesystem::create_directory(root_ / name);
    }
    ~Diskettes() override { std::filesystem::remove_all(root_); }

    std::filesystem::path dir(const std::string& name) const { return root_ / name; }

    DriveConfig config() const { return DriveConfig{dir("program"), {dir("a1"), dir("a2")}, {dir("b1")}}; }

    void put(const std::string& folder, const std::string& name, const std::string& bytes) const {
        std::ofstream(dir(folder) / name, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& folder, const std::string& name) const {
        std::ifstream in(dir(folder) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t entries(const std::string& folder) const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir(folder)),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path root_;
};

// The DOS error number a statement raises, or 0.
template <typename Statement>
int dosErrorOf(Statement&& statement) {
    try {
        statement();
    } catch (const DosError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace tov::console::testing_support
