// Reader target: the data-set compiler over the sample's sources with one source file replaced
// (or one added), as compile_driver.hpp reads the input. Nothing it is given may crash it.
#include <cstdint>
#include <string_view>

#include "fuzz/compile_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tov::fuzzing::compileWithSource(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
