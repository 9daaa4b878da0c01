// Fuzz target: CODE15.ZRU replaced by the input, the program along its tours.
#include "fuzz/data_file_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tov::fuzzing::fuzzDataFile("code_table", data, size);
}
