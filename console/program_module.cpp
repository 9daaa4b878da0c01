#include "console/program_module.hpp"

#include <dlfcn.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace tov::console {

namespace {

std::filesystem::path programFolder() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) throw std::runtime_error("the program's own location is unknown: " + failed.message());
    return program.parent_path();
}

std::filesystem::path findModule(const std::string& fileName) {
    const std::filesystem::path folder = programFolder();
    const std::vector<std::filesystem::path> places{folder, folder.parent_path() / "lib" / "tov"};
    std::error_code failed;
    for (const auto& place : places)
        if (std::filesystem::exists(place / fileName, failed)) return place / fileName;
    throw std::runtime_error(fileName + " is neither in " + places[0].string() + " nor in " + places[1].string());
}

}  // namespace

ProgramModule::ProgramModule(const std::string& fileName) : path_(findModule(fileName)) {
    // Never unloaded: the libraries it brings keep caches that outlive any one use of it.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) throw std::runtime_error(std::string(dlerror()));
}

ProgramModule::~ProgramModule() { dlclose(handle_); }

void* ProgramModule::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(path_.string() + " is not a module of this program (no " + name + ")");
    return address;
}

}  // namespace tov::console
