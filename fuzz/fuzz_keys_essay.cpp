// Fuzz target: the input is a sequence of keys and mouse clicks for zruessay.
#include "fuzz/data_file_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tov::fuzzing::runEssayKeys({data, size});
    return 0;
}
