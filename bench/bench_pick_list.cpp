// One key in a pick list of 10, 8,191 and 1,000,000 entries: the window reads its lines
// from the code data file on every draw, so a key should cost the same in every list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"
#include "popup/pick_list.hpp"

namespace {

using tov::console::characterKey;
using tov::console::extendedKey;
namespace scan = tov::console::scan;

constexpr int kRecordLength = 40;   // code 8, name 32
constexpr int kKeysPerRun = 200;

std::string record(std::string text) {
    text.resize(kRecordLength, ' ');
    return text;
}

// A program diskette with list "40A" of `entries` entries.
void writeList(const std::filesystem::path& folder, int entries) {
    std::filesystem::create_directories(folder);
    std::ofstream index(folder / "CODE40AI.TST", std::ios::binary);
    index << "\"NUMBERED ENTRIES\"\r\n" << entries + 1 << "\r\n2\r\n8,32\r\n2\r\n2,1\r\n2\r\n1,2\r\n";
    for (int k = 1; k <= 36; ++k) index << (k > 1 ? "," : "") << 1 + static_cast<long>(entries) * k / 37;
    index << "\r\n";
    std::ofstream data(folder / "CODE40.TST", std::ios::binary);
    data << record(std::to_string(entries));
    for (int n = 1; n <= entries; ++n) data << record("K" + std::to_string(10000000 + n).substr(1) + "ENTRY " + std::to_string(n));
}

// The diskettes are written once per list length and removed at the end.
class Diskettes {
public:
    Diskettes() : root_(std::filesystem::temp_directory_path() / ("bench-pick-list-" + std::to_string(getpid()))) {}
    ~Diskettes() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& forList(int entries) {
        auto [it, added] = folders_.try_emplace(entries, root_ / std::to_string(entries));
        if (added) writeList(it->second, entries);
        return it->second;
    }

private:
    std::filesystem::path root_;
    std::map<int, std::filesystem::path> folders_;
};

Diskettes& diskettes() {
    static Diskettes instance;
    return instance;
}

struct Pc {
    explicit Pc(const std::filesystem::path& folder)
        : console(backend, tov::console::DriveConfig{folder, {folder}, {}},
                  std::make_unique<tov::console::CapturePrinter>(), 1),
          engine(console) {
        engine.fileExt = "TST";
    }
    tov::console::HeadlessBackend backend;
    tov::console::Console console;
    tov::Engine engine;
};

// Keys that go all over the list: down a line, a window on, a letter jump, the end, back.
void scriptKeys(tov::console::HeadlessBackend& backend) {
    const tov::console::Key keys[] = {extendedKey(scan::Down), extendedKey(scan::PgDn), characterKey('M'),
                                      extendedKey(scan::Up), extendedKey(scan::End), extendedKey(scan::PgUp),
                                      characterKey('7'), extendedKey(scan::Home)};
    for (int k = 0; k < kKeysPerRun; ++k) backend.press(keys[k % std::size(keys)]);
    backend.press(characterKey(27));
}

void PickListKey(benchmark::State& state) {
    Pc pc(diskettes().forList(static_cast<int>(state.range(0))));
    std::vector<std::string> results;
    for (auto _ : state) {
        scriptKeys(pc.backend);
        benchmark::DoNotOptimize(tov::runPickList(pc.engine, "40A", results, 10));
    }
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations() * (kKeysPerRun + 1)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PickListOpen(benchmark::State& state) {
    Pc pc(diskettes().forList(static_cast<int>(state.range(0))));
    std::vector<std::string> results;
    for (auto _ : state) {
        pc.backend.press(characterKey(27));
        benchmark::DoNotOptimize(tov::runPickList(pc.engine, "40A", results, 10));
    }
}

}  // namespace

BENCHMARK(PickListKey)->Arg(10)->Arg(8191)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickListOpen)->Arg(10)->Arg(8191)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
