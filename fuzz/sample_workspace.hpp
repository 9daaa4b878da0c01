#pragma once
// The sample application read once per process into folders in memory, so that a fuzz input
// can stand in for one of its files and be taken out again:
//
//     /program   the program diskette (the current directory of tovzru95)
//     /a  /b     the diskettes in drives A: and B:
//
// and the second institution's diskette (its INFO and UNIV95.QSU), put into A: on request.
// Nothing in it is shared between threads; libFuzzer runs one input at a time.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_volume.hpp"

namespace tov::fuzzing {

enum class Drive { Program, A, B };

class SampleWorkspace {
public:
    // Reads the compiled sample (and the other diskette, where it was built).
    SampleWorkspace(const std::filesystem::path& sample, const std::filesystem::path& otherDiskette);
    SampleWorkspace(const SampleWorkspace&) = delete;
    SampleWorkspace& operator=(const SampleWorkspace&) = delete;

    const std::shared_ptr<console::MemoryVolume>& volume() const { return volume_; }
    const std::filesystem::path& programDiskette() const { return program_; }
    const std::filesystem::path& driveA() const { return driveA_; }
    const std::filesystem::path& driveB() const { return driveB_; }
    std::filesystem::path folderOf(Drive drive) const;

    // Before every run: empty diskettes in A: and B:, the program diskette as delivered.
    void reset();
    // Puts the other institution's diskette's files into A:.
    void insertOtherDiskette();

    // The delivered bytes of a file of the program diskette (or of the other institution's
    // diskette); empty when there is no such file.
    std::string original(std::string_view name, bool ofOtherDiskette = false) const;
    std::shared_ptr<const std::string> delivered(std::string_view name, bool ofOtherDiskette = false) const;
    void put(Drive drive, std::string_view name, std::string_view bytes);
    void put(Drive drive, std::string_view name, std::shared_ptr<const std::string> bytes);   // shared, not copied
    bool holds(Drive drive, std::string_view name) const;

private:
    using Files = std::map<std::string, std::shared_ptr<const std::string>>;   // name -> bytes

    void putAll(const std::filesystem::path& folder, const Files& files);

    std::shared_ptr<console::MemoryVolume> volume_ = std::make_shared<console::MemoryVolume>();
    std::filesystem::path program_ = "/program", driveA_ = "/a", driveB_ = "/b";
    Files programFiles_;   // as delivered
    Files otherFiles_;
    std::uint64_t deliveredMark_ = 0;   // the program diskette's change mark when it was last put back
    // Files put over the delivered ones on the program diskette, and its change mark after
    // the last of them: while nothing else changed it, reset() puts back only those.
    std::vector<std::string> replaced_;
    std::uint64_t replacedMark_ = 0;
};

// The one workspace of this process, made on first use from the sample of the build tree
// (TOV_SAMPLE_DIR and TOV_OTHER_DISKETTE_DIR override the built-in paths).
SampleWorkspace& sampleWorkspace();

}  // namespace tov::fuzzing
