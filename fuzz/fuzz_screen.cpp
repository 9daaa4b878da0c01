// Fuzz target: SCREEN.ZRU replaced by the input, tovzru95 along its tours.
#include "fuzz/data_file_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tov::fuzzing::fuzzDataFile("screen", data, size);
}
