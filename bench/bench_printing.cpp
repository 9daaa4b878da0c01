// The print engine: the marker replacement of one line, and whole print jobs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/engine.hpp"
#include "printing/marker.hpp"
#include "printing/print_menu.hpp"

namespace {

using tov::Answers;

Answers sampleAnswers() {
    Answers answers;
    for (int i = 1; i <= 396; ++i) answers.set(i, "ANSWER " + std::to_string(i % 100));
    return answers;
}

// A template line as the sample has them: text and five markers of different widths.
const std::string kTypicalLine = " LAST NAME @&002  FIRST @&003  MIDDLE @&4   DATE OF BIRTH @&0010 / @&11 ";

void BM_ReplaceMarkersTypicalLine(benchmark::State& state) {
    const Answers answers = sampleAnswers();
    for (auto _ : state) benchmark::DoNotOptimize(tov::replaceMarkers(kTypicalLine, answers));
}
BENCHMARK(BM_ReplaceMarkersTypicalLine);

void BM_ReplaceMarkersLongLine(benchmark::State& state) {
    const Answers answers = sampleAnswers();
    std::string line;
    while (line.size() < 10000) line += "@&12 ";
    for (auto _ : state) benchmark::DoNotOptimize(tov::replaceMarkers(line, answers));
    state.SetLabel("10,000 characters, 2,000 markers");
}
BENCHMARK(BM_ReplaceMarkersLongLine);

// A printer that takes the bytes and keeps none, so that a long run does not grow.
class DiscardingPrinter : public tov::console::Printer {
public:
    void send(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
    void endJob() override {}
};

// Four templates of 60 lines (a page end every 20 lines), printed as "All of the above".
class PrintBench {
public:
    PrintBench()
        : directory_(std::filesystem::temp_directory_path() / ("tov-bench-print-" + std::to_string(::getpid()))),
          console_(backend_, drives(), std::make_unique<DiscardingPrinter>(), 1),
          engine_(console_) {
        std::filesystem::create_directories(directory_);
        for (int k = 1; k <= 4; ++k) {
            std::ofstream out(directory_ / ("PRINT" + std::to_string(k) + ".BEN"), std::ios::binary);
            for (int line = 1; line <= 60; ++line) out << (line % 20 == 0 ? std::string("END PAGE") : kTypicalLine) << "\r\n";
            out << "END FILE\r\n";
        }
        engine_.fileExt = "BEN";
        engine_.answers = sampleAnswers();
        engine_.print = {5, 6, 1};
    }
    ~PrintBench() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    void printAll() { tov::printJob(engine_); }

private:
    tov::console::DriveConfig drives() {
        tov::console::DriveConfig config;
        config.programDiskette = directory_;
        return config;
    }

    std::filesystem::path directory_;
    tov::console::HeadlessBackend backend_;
    tov::console::Console console_;
    tov::Engine engine_;
};

void BM_PrintJobAllOfTheAbove(benchmark::State& state) {
    PrintBench bench;
    for (auto _ : state) bench.printAll();
    state.SetLabel("4 templates of 60 lines, 1 copy");
}
BENCHMARK(BM_PrintJobAllOfTheAbove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
