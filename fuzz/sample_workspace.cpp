#include "fuzz/sample_workspace.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace tov::fuzzing {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void spill(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = slurp(entry.path());
    }
    return files;
}

void emptyFolder(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

// Every input writes files, and every save flushes them to the disk: a memory file system
// (/dev/shm) keeps that quick where there is one.
fs::path temporaryBase() {
    if (const char* chosen = std::getenv("TOV_FUZZ_TMPDIR"); chosen && *chosen) return chosen;
    std::error_code none;
    if (fs::is_directory("/dev/shm", none) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

fs::path freshFolder() {
    std::random_device entropy;
    const fs::path base = temporaryBase();
    for (;;) {
        fs::path candidate = base / ("tov-fuzz-" + std::to_string(entropy()));
        if (fs::create_directories(candidate)) return candidate;
    }
}

fs::path fromEnvironment(const char* variable, const char* builtIn) {
    const char* value = std::getenv(variable);
    return fs::path(value && *value ? value : builtIn);
}

}  // namespace

SampleWorkspace::SampleWorkspace(const fs::path& sample, const fs::path& otherDiskette)
    : root_(freshFolder()), program_(root_ / "program"), driveA_(root_ / "a"), driveB_(root_ / "b") {
    programFiles_ = filesOf(sample);
    otherFiles_ = filesOf(otherDiskette);
    if (programFiles_.find("INFO") == programFiles_.end()) {
        fs::remove_all(root_);
        throw std::runtime_error("no compiled sample in " + sample.string() + " (build the sample first)");
    }
    fs::create_directories(program_);
    fs::create_directories(driveA_);
    fs::create_directories(driveB_);
    for (const auto& [name, bytes] : programFiles_) {
        spill(program_ / name, bytes);
        programStamps_[name] = fs::last_write_time(program_ / name);
    }
}

SampleWorkspace::~SampleWorkspace() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path SampleWorkspace::folderOf(Drive drive) const {
    switch (drive) {
    case Drive::Program: return program_;
    case Drive::A: return driveA_;
    case Drive::B: return driveB_;
    }
    return program_;
}

void SampleWorkspace::reset() {
    emptyFolder(driveA_);
    emptyFolder(driveB_);
    // A run may leave a file of its own on the program diskette, or a fuzzed one behind:
    // put back exactly what was delivered.
    for (const fs::directory_entry& entry : fs::directory_iterator(program_)) {
        const std::string name = entry.path().filename().string();
        const auto delivered = programFiles_.find(name);
        if (delivered == programFiles_.end()) {
            fs::remove_all(entry.path());
        } else if (entry.file_size() != delivered->second.size() ||
                   entry.last_write_time() != programStamps_[name]) {
            spill(entry.path(), delivered->second);
            programStamps_[name] = fs::last_write_time(entry.path());
        }
    }
    for (const auto& [name, bytes] : programFiles_) {
        if (!fs::exists(program_ / name)) {
            spill(program_ / name, bytes);
            programStamps_[name] = fs::last_write_time(program_ / name);
        }
    }
}

void SampleWorkspace::insertOtherDiskette() {
    for (const auto& [name, bytes] : otherFiles_) spill(driveA_ / name, bytes);
}

std::string SampleWorkspace::original(std::string_view name, bool ofOtherDiskette) const {
    const auto& files = ofOtherDiskette ? otherFiles_ : programFiles_;
    const auto found = files.find(std::string(name));
    return found == files.end() ? std::string() : found->second;
}

void SampleWorkspace::put(Drive drive, std::string_view name, std::string_view bytes) {
    spill(folderOf(drive) / std::string(name), bytes);
}

SampleWorkspace& sampleWorkspace() {
    static SampleWorkspace workspace(fromEnvironment("TOV_SAMPLE_DIR", TOV_BUILT_SAMPLE_DIR),
                                     fromEnvironment("TOV_OTHER_DISKETTE_DIR", TOV_BUILT_OTHER_DISKETTE_DIR));
    return workspace;
}

}  // namespace tov::fuzzing
