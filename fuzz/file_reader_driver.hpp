#pragma once
// The reader targets: one delivered or saved file replaced by fuzz bytes and handed straight
// to the code that reads it, on an engine fresh from start-up over the sample application.
//
// Unlike the tours of data_file_driver.hpp, nothing runs before the reading but start-up, and
// after it only the few keys that make the reader go through what it read (a pick list
// scrolled, the intro pages leafed). One console and its drives serve every input of the
// process; each input writes its bytes over the one file and puts the delivered file back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tov::fuzzing {

struct FileReaderTarget {
    std::string id;     // the fuzz target is fuzz_read_<id>; its corpus fuzz/corpus/read_<id>
    std::string file;   // the DOS name as it stands on its drive, empty for the byte targets
};

const std::vector<FileReaderTarget>& fileReaderTargets();

// Runs the reader of target `id` over `bytes`. Throws std::out_of_range for an unknown id;
// anything else it throws is a fault of the reader.
void readFile(std::string_view id, std::string_view bytes);

// The seeds of the reader target: the file as delivered (or the filled application, a short
// essay), whole or cut into pieces of a few records each.
std::vector<std::string> readerSeeds(const FileReaderTarget& target);

inline int fuzzFileReader(std::string_view id, const std::uint8_t* data, std::size_t size) {
    readFile(id, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

}  // namespace tov::fuzzing
