// tovdata decompile and compile again, over a generated data set of the largest size the engine
// takes: 30 pages of 125 fields, and a code table of 8,191 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "support/generated_dataset.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/decompile.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tov::datatool;

OutputFiles largestDataSet() {
    fs::path dir = fs::temp_directory_path() / ("bench-decompile-" + std::to_string(::getpid()));
    tov::testing::writeGeneratedSources(dir, {30, 125, 8191});
    Problems faults;
    OutputFiles files = compileSources(readSourceFiles(dir), "generated", faults);
    fs::remove_all(dir);
    if (hasErrors(faults)) throw std::runtime_error("the generated sources do not compile: " + describe(faults[0]));
    return files;
}

void BM_DecompileAndCompileLargestDataSet(benchmark::State& state) {
    const OutputFiles dataSet = largestDataSet();
    for (auto _ : state) {
        Problems notes, faults;
        SourceFiles sources = decompileFiles(dataSet, notes);
        OutputFiles again = compileSources(sources, "sources", faults);
        if (again != dataSet || !notes.empty()) state.SkipWithError("the round trip does not hold");
        benchmark::DoNotOptimize(again);
    }
}
BENCHMARK(BM_DecompileAndCompileLargestDataSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
