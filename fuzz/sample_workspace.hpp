#pragma once
// The sample application copied once per process into a temporary folder, so that a fuzz
// input can stand in for one of its files and be taken out again.
//
//     program/   the program diskette (the current directory of tovzru95)
//     a/  b/     the diskettes in drives A: and B:
//     other/     the second institution's diskette (its INFO and UNIV95.QSU), put into A: on request
//
// It lives in /dev/shm where there is one (TOV_FUZZ_TMPDIR chooses another place). Nothing in
// it is shared between threads; libFuzzer runs one input at a time.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tov::fuzzing {

enum class Drive { Program, A, B };

class SampleWorkspace {
public:
    // Copies the compiled sample (and the other diskette, where it was built) into a fresh folder.
    SampleWorkspace(const std::filesystem::path& sample, const std::filesystem::path& otherDiskette);
    ~SampleWorkspace();
    SampleWorkspace(const SampleWorkspace&) = delete;
    SampleWorkspace& operator=(const SampleWorkspace&) = delete;

    const std::filesystem::path& root() const { return root_; }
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
    void put(Drive drive, std::string_view name, std::string_view bytes);

private:
    std::filesystem::path root_, program_, driveA_, driveB_;
    std::map<std::string, std::string> programFiles_;   // name -> bytes, as delivered
    std::map<std::string, std::string> otherFiles_;
    std::map<std::string, std::filesystem::file_time_type> programStamps_;   // as last written here
};

// The one workspace of this process, made on first use from the sample of the build tree
// (TOV_SAMPLE_DIR and TOV_OTHER_DISKETTE_DIR override the built-in paths).
SampleWorkspace& sampleWorkspace();

}  // namespace tov::fuzzing
