/*
 * Keeps the delivered files of both diskettes in memory and lays them out on a memory volume that
 * runs and fuzz inputs may change. The expected order is reset(), then put() or
 * insertOtherDiskette(), then the run. Change marks of the program folder tell reset() how much to
 * restore: nothing, just the files put() replaced, or the whole folder. File contents are shared
 * pointers to constant strings, so restoring them copies no bytes.
 */
#include "fuzz/sample_workspace.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tov::fuzzing {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// With the error code passed, a missing folder gives an empty map instead of an exception, so the
// other diskette may be absent. Subfolders are not entered.
std::map<std::string, std::shared_ptr<const std::string>> filesOf(const fs::path& folder) {
    std::map<std::string, std::shared_ptr<const std::string>> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = std::make_shared<const std::string>(slurp(entry.path()));
    }
    return files;
}

fs::path fromEnvironment(const char* variable, const char* builtIn) {
    const char* value = std::getenv(variable);
    return fs::path(value && *value ? value : builtIn);
}

}  // namespace

// INFO stands for the whole sample: without it the constructor throws before anything is put on
// the volume.
SampleWorkspace::SampleWorkspace(const fs::path& sample, const fs::path& otherDiskette)
    : programFiles_(filesOf(sample)), otherFiles_(filesOf(otherDiskette)) {
    if (programFiles_.find("INFO") == programFiles_.end())
        throw std::runtime_error("no compiled sample in " + sample.string() + " (build the sample first)");
    reset();
}

fs::path SampleWorkspace::folderOf(Drive drive) const {
    switch (drive) {
    case Drive::Program: return program_;
    case Drive::A: return driveA_;
    case Drive::B: return driveB_;
    }
    return program_;
}

void SampleWorkspace::putAll(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) volume_->put(folder / name, bytes);
}

// Whatever a run left on the program diskette, of its own or a fuzzed file, goes: the files
// are shared with the delivered ones, so that putting them back copies nothing, a program
// diskette nothing changed since is left as it is, and one that only had files put over
// its own gets those back.
void SampleWorkspace::reset() {
    // The diskettes in A: and B: are emptied every time; the marks below concern the program
    // diskette alone.
    for (const fs::path& folder : {driveA_, driveB_}) {
        volume_->remove(folder);
        volume_->makeFolder(folder);
    }
    const std::uint64_t mark = volume_->changeMark(program_);
    // A mark of 0 means never put back, so the first reset goes on to the full copy.
    if (deliveredMark_ && mark == deliveredMark_) return;
    if (!replaced_.empty() && mark == replacedMark_) {
        // A replaced STATS gets its delivered bytes back, while a name the sample does not have is
        // removed.
        for (const std::string& name : replaced_) {
            const auto found = programFiles_.find(name);
            if (found == programFiles_.end()) volume_->remove(program_ / name);
            else volume_->put(program_ / name, found->second);
        }
    } else {
        volume_->remove(program_);
        putAll(program_, programFiles_);
    }
    replaced_.clear();
    // Taken last, because the restoring itself changes the folder.
    deliveredMark_ = volume_->changeMark(program_);
}

void SampleWorkspace::insertOtherDiskette() { putAll(driveA_, otherFiles_); }

// An unknown name gives a pointer to an empty string, never null, so callers may dereference it at
// once.
std::shared_ptr<const std::string> SampleWorkspace::delivered(std::string_view name, bool ofOtherDiskette) const {
    const auto& files = ofOtherDiskette ? otherFiles_ : programFiles_;
    const auto found = files.find(std::string(name));
    return found == files.end() ? std::make_shared<const std::string>() : found->second;
}

std::string SampleWorkspace::original(std::string_view name, bool ofOtherDiskette) const {
    return *delivered(name, ofOtherDiskette);
}

void SampleWorkspace::put(Drive drive, std::string_view name, std::string_view bytes) {
    put(drive, name, std::make_shared<const std::string>(bytes));
}

void SampleWorkspace::put(Drive drive, std::string_view name, std::shared_ptr<const std::string> bytes) {
    if (drive != Drive::Program) {
        volume_->put(folderOf(drive) / std::string(name), std::move(bytes));
        return;
    }
    // Must be read before the put, which changes the mark. It tells whether the folder differs
    // from the delivered one by nothing but the names in replaced_.
    const std::uint64_t before = volume_->changeMark(program_);
    const bool known = before == deliveredMark_ || (!replaced_.empty() && before == replacedMark_);
    if (!known) replaced_.clear();   // changed otherwise: the next reset puts everything back
    volume_->put(program_ / std::string(name), std::move(bytes));
    if (known) {
        // A name put twice is listed once. The new mark vouches for the list; any later change
        // made past put() gives another mark, and reset() then restores the whole folder.
        if (std::find(replaced_.begin(), replaced_.end(), name) == replaced_.end()) replaced_.emplace_back(name);
        replacedMark_ = volume_->changeMark(program_);
    }
}

bool SampleWorkspace::holds(Drive drive, std::string_view name) const {
    return volume_->status(folderOf(drive) / std::string(name)).has_value();
}

SampleWorkspace& sampleWorkspace() {
    static SampleWorkspace workspace(fromEnvironment("TOV_SAMPLE_DIR", TOV_BUILT_SAMPLE_DIR),
                                     fromEnvironment("TOV_OTHER_DISKETTE_DIR", TOV_BUILT_OTHER_DISKETTE_DIR));
    return workspace;
}

}  // namespace tov::fuzzing
