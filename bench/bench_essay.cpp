// How long the essay editor's text work takes on a long essay (reporting only).
#include <benchmark/benchmark.h>

#include <string>

#include "essay/print_layout.hpp"
#include "essay/word_count.hpp"
#include "forms/text_layout.hpp"

namespace {

std::string longEssay(int paragraphs) {
    std::string essay;
    for (int p = 0; p < paragraphs; ++p) {
        if (p) essay += "\r\n";
        for (int w = 0; w < 80; ++w) essay += "word" + std::to_string(w % 7) + ' ';
    }
    return essay;
}

void wordWrapForDisplay(benchmark::State& state) {
    const std::string essay = longEssay(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tov::forms::layoutText(essay, 60));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * essay.size()));
}
BENCHMARK(wordWrapForDisplay)->Arg(10)->Arg(100);

void printLineBreaking(benchmark::State& state) {
    const std::string essay = longEssay(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tov::essay::layoutEssayPrint(essay));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * essay.size()));
}
BENCHMARK(printLineBreaking)->Arg(10)->Arg(100);

void wordCount(benchmark::State& state) {
    const std::string essay = longEssay(100);
    for (auto _ : state) benchmark::DoNotOptimize(tov::essay::countWords(essay));
}
BENCHMARK(wordCount);

}  // namespace

BENCHMARK_MAIN();
