#pragma once
// One delivered or saved file replaced by fuzz bytes, and tovzru95 (or zruessay) run over the
// sample application along fixed tours of keys that make it read that file.
//
// The sample is copied once per process (sampleWorkspace()); every input resets the drives,
// writes its bytes over the one file, runs each tour of the target from start-up, and puts
// the delivered file back. The same code serves the fuzz targets (fuzz/fuzz_<id>.cpp) and the
// crash regression tests.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/key_input.hpp"
#include "fuzz/program_runs.hpp"
#include "fuzz/sample_workspace.hpp"

namespace tov::fuzzing {

struct DataFileTarget {
    std::string id;              // the fuzz target is fuzz_<id>; its corpus fuzz/corpus/<id>
    std::string file;            // the DOS name as it stands on its drive
    Drive drive = Drive::Program;
    bool otherDiskette = false;  // drive A: holds the second institution's diskette (F8)
    bool essay = false;          // read by zruessay, not tovzru95
    // Drive A: holds a saved application (APP95.ZRU) whose answers are the sample's example
    // answers, loaded at start-up: the check pass, the print and the save then have content.
    bool filledApplicationInA = false;
    // Start-up reads the file: every run starts up. The runs of the other targets go on from
    // start-up over the delivered data set, made once (startedOver()).
    bool readAtStartUp = false;
    std::vector<KeyScript> tours;                       // tovzru95, each from start-up
    std::vector<std::vector<forms::InputEvent>> essayTours;
};

const std::vector<DataFileTarget>& dataFileTargets();
// Throws std::out_of_range for an unknown id.
const DataFileTarget& dataFileTarget(std::string_view id);

// Runs every tour of the target with `bytes` standing for its file; the results in tour order.
// With `digestScreens` the results carry the digest of what each run showed.
std::vector<RunResult> runDataFile(const DataFileTarget& target, std::string_view bytes, bool digestScreens = false);
std::vector<RunResult> runDataFile(std::string_view id, std::string_view bytes);
// The file as delivered with the sample (the seed of the target's corpus); for the saved
// application, the filled application below.
std::string deliveredFile(const DataFileTarget& target);
// A saved application in the APP95 layout (396 lines) holding the sample's example answers.
const std::string& filledApplication();

// The body of a data-file fuzz target.
inline int fuzzDataFile(std::string_view id, const std::uint8_t* data, std::size_t size) {
    runDataFile(id, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

// The key-sequence targets: the bytes become keys (key_input.hpp) for the program over the
// untouched sample. tovzru95 starts with an empty drive A:; zruessay too.
RunResult runEngineKeys(std::span<const std::uint8_t> bytes);
RunResult runEssayKeys(std::span<const std::uint8_t> bytes);

}  // namespace tov::fuzzing
