// Reader target: the input handed straight to the code that reads it (file_reader_driver.cpp: "info").
#include "fuzz/file_reader_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tov::fuzzing::fuzzFileReader("info", data, size);
}
