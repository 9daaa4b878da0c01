// Looking up a DOS name on a crowded diskette: a folder of range(0) files, and a name that is
// not there (the saved application before the first save, say). The anchor is one stat().
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/files.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of `count` empty files, removed at the end.
struct CrowdedFolder {
    explicit CrowdedFolder(long count) : path(fs::temp_directory_path() / ("tov-bench-files-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
        for (long i = 0; i < count; ++i) std::ofstream(path / ("F" + std::to_string(i) + ".TXT"));
        // Filled a while ago, as a user's folder is: a reading of it may be kept.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ~CrowdedFolder() { fs::remove_all(path); }
    fs::path path;
};

void BM_MissingName(benchmark::State& state, const char* name) {
    const CrowdedFolder folder(state.range(0));
    tov::console::FileSystem files(tov::console::DriveConfig{folder.path, {folder.path}, {}});
    for (auto _ : state) benchmark::DoNotOptimize(files.exists(name));
}
BENCHMARK_CAPTURE(BM_MissingName, app95, "A:APP95.ZRU")->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MissingName, eleven_letters, "A:HELPTEXT.ZRU")->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The folder read for every look-up, as for a folder that has just changed: what each look-up
// of a missing name cost before names were spelled out.
void BM_MissingNameInAChangingFolder(benchmark::State& state) {
    const CrowdedFolder folder(state.range(0));
    tov::console::FileSystem files(tov::console::DriveConfig{folder.path, {folder.path}, {}});
    for (auto _ : state) {
        fs::last_write_time(folder.path, fs::file_time_type::clock::now());
        benchmark::DoNotOptimize(files.exists("A:HELPTEXT.ZRU"));
    }
}
BENCHMARK(BM_MissingNameInAChangingFolder)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StatOfAMissingName(benchmark::State& state) {
    const CrowdedFolder folder(state.range(0));
    const std::string path = (folder.path / "APP95.ZRU").string();
    struct stat status {};
    for (auto _ : state) benchmark::DoNotOptimize(::stat(path.c_str(), &status));
}
BENCHMARK(BM_StatOfAMissingName)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
