#include "fuzz/compile_driver.hpp"

#include <string>

#include "tools/tovdata/compile.hpp"

namespace tov::fuzzing {

namespace {

const datatool::SourceFiles& sampleSources() {
    static const datatool::SourceFiles sources = datatool::readSourceFiles(TOV_SAMPLE_SOURCE_DIR);
    return sources;
}

}  // namespace

void compileWithSource(std::string_view input) {
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos || newline == 0 || newline > 40) return;
    datatool::SourceFiles sources = sampleSources();
    sources[std::string(input.substr(0, newline))] = std::string(input.substr(newline + 1));
    datatool::Problems problems;
    datatool::compileSources(sources, "sources", problems);
}

}  // namespace tov::fuzzing
