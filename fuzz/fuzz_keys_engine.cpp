// Fuzz target: the input is a key sequence for tovzru95 over the sample application.
#include "fuzz/data_file_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tov::fuzzing::runEngineKeys({data, size});
    return 0;
}
