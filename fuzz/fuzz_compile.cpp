// Reader target: the data-set compiler over the sample's sources with one source file replaced
// (or one added). Faults of the source are the compiler's answer; nothing it is given may crash it.
//
// The input is a source file name, a line end, and the file's new bytes ("01-name.page\n...").
#include <cstdint>
#include <string>

#include "tools/tovdata/compile.hpp"

namespace {

using namespace tov::datatool;

const SourceFiles& sampleSources() {
    static const SourceFiles sources = readSourceFiles(TOV_SAMPLE_SOURCE_DIR);
    return sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string::npos || newline == 0 || newline > 40) return 0;
    SourceFiles sources = sampleSources();
    sources[input.substr(0, newline)] = input.substr(newline + 1);
    Problems problems;
    compileSources(sources, "sources", problems);
    return 0;
}
