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

    // Whether `fileName` is in one of those places (it is not loaded).
    static bool isInstalled(const std::string& fileName);

    // An exported symbol's address; raises std::runtime_error when the module has none.
    void* symbol(const char* name) const;
    const std::filesystem::path& path() const { return path_; }

    // The table that the module's entry function `entryName` returns, when the module was built
    // with the same `version` of the table; raises std::runtime_error otherwise.
    template <typename Table>
    const Table& table(const char* entryName, int version) const {
        const auto entry = reinterpret_cast<const Table* (*)()>(symbol(entryName));
        const Table* offered = entry();
        if (!offered || offered->version != version) refuseOtherVersion();
        return *offered;
    }

private:
    [[noreturn]] void refuseOtherVersion() const;

    std::filesystem::path path_;
    void* handle_ = nullptr;
};

}  // namespace tov::console
