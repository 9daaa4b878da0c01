/*
 * Finds a shared object relative to the running program, loads it and looks up its symbols. The
 * constructor searches through findModule and throws if the search or the load fails, so a
 * constructed ProgramModule holds a valid handle. isInstalled shares the search in locate but
 * reports a failure as false.
 */
#include "console/program_module.hpp"

#include <dlfcn.h>

#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace tov::console {

namespace {

std::optional<std::filesystem::path> programFolder() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return std::nullopt;
    return program.parent_path();
}

std::vector<std::filesystem::path> placesFor(const std::filesystem::path& programFolder) {
    // For a program in /usr/bin these are /usr/bin and /usr/lib/tov; the order decides which copy
    // wins. findModule's message relies on there being two.
    return {programFolder, programFolder.parent_path() / "lib" / "tov"};
}

std::optional<std::filesystem::path> locate(const std::string& fileName) {
    const auto folder = programFolder();
    if (!folder) return std::nullopt;
    std::error_code failed;
    // With the error code, a folder that cannot be examined counts as not holding the file and the
    // search goes on.
    for (const auto& place : placesFor(*folder))
        if (std::filesystem::exists(place / fileName, failed)) return place / fileName;
    return std::nullopt;
}

std::filesystem::path findModule(const std::string& fileName) {
    if (auto found = locate(fileName)) return *found;
    const auto folder = programFolder();
    if (!folder) throw std::runtime_error(fileName + " cannot be looked for: the program's own location is unknown");
    const auto places = placesFor(*folder);
    throw std::runtime_error(fileName + " is neither in " + places[0].string() + " nor in " + places[1].string());
}

}  // namespace

ProgramModule::ProgramModule(const std::string& fileName) : path_(findModule(fileName)) {
    // Never unloaded: the libraries it brings keep caches that outlive any one use of it.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) throw std::runtime_error(std::string(dlerror()));
}

ProgramModule::~ProgramModule() { dlclose(handle_); }

bool ProgramModule::isInstalled(const std::string& fileName) { return locate(fileName).has_value(); }

void* ProgramModule::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(path_.string() + " is not a module of this program (no " + name + ")");
    return address;
}

void ProgramModule::refuseOtherVersion() const {
    throw std::runtime_error(path_.string() + " belongs to another version of this program");
}

}  // namespace tov::console
