#pragma once

#include <filesystem>
#include <string>

namespace tov::console {

// A part of this program kept in a shared object of its own and loaded when it is first
// needed. It is looked for only where the program itself is (from /proc/self/exe): beside the
// program, as in the build tree, or in ../lib/tov/ from it, as in the install tree. Neither
// the environment nor the command line can point it elsewhere.
class ProgramModule {
public:
    // Loads `fileName`; raises std::runtime_error with the places looked in or the loader's
    // reason.
    explicit ProgramModule(const std::string& fileName);
    ~ProgramModule();
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // An exported symbol's address; raises std::runtime_error when the module has none.
    void* symbol(const char* name) const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    void* handle_ = nullptr;
};

}  // namespace tov::console
