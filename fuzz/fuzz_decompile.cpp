// Fuzz target: one file of the compiled sample replaced (or one added), decompiled, compiled
// again: every file must come back byte for byte, and no file the data set lacks may appear.
//
// The input is a file name, a line end, and the file's new bytes ("ENTRY.ZRU\n...").
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/decompile.hpp"
#include "tools/tovdata/text_file.hpp"

namespace {

using namespace tov::datatool;

const OutputFiles& sample() {
    static const OutputFiles files = [] {
        OutputFiles read;
        for (const auto& entry : std::filesystem::directory_iterator(TOV_SAMPLE_DIR))
            if (entry.is_regular_file())
                read[entry.path().filename().string()] = readFileBytes(entry.path()).value_or("");
        return read;
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    auto newline = input.find('\n');
    std::string name = input.substr(0, newline);
    if (newline == std::string::npos || name.empty() || name.size() > 12 || name.find('/') != std::string::npos ||
        name == "." || name == "..")
        return 0;
    OutputFiles dataSet = sample();
    dataSet[name] = input.substr(newline + 1);
    Problems notes, faults;
    SourceFiles sources = decompileFiles(dataSet, notes);
    OutputFiles again = compileSources(sources, "sources", faults);
    if (again != dataSet) {
        for (const auto& fault : faults) std::cerr << describe(fault) << "\n";
        for (const auto& [file, bytes] : dataSet)
            if (!again.count(file) || again.at(file) != bytes) std::cerr << file << " does not come back\n";
        std::abort();
    }
    return 0;
}
