// How long the essay editor's text work takes on a long essay (reporting only).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "essay/essay_desk.hpp"
#include "essay/print_layout.hpp"
#include "essay/word_count.hpp"
#include "forms/text_layout.hpp"

namespace {

using tov::essay_test::EssayDesk;
namespace scan = tov::console::scan;

// Paragraphs of 80 words, about 480 characters each.
std::string longEssay(int paragraphs) {
    std::string essay;
    for (int p = 0; p < paragraphs; ++p) {
        if (p) essay += "\r\n";
        for (int w = 0; w < 80; ++w) essay += "word" + std::to_string(w % 7) + ' ';
    }
    return essay;
}

// An essay of about `bytes` characters.
std::string essayOfSize(long bytes) { return longEssay(static_cast<int>(bytes / 482 + 1)); }

// The editor past its instructions with the essay loaded from drive A: the cursor at its start.
void openOn(EssayDesk& desk, const std::string& essay) {
    desk.putFile('A', "essay.zru", essay + "\r\n");
    desk.pastInstructions();
    desk.run();
}

constexpr int kKeysPerBatch = 1000;

// A letter typed and taken back at the start of the essay, where every later character and row
// moves, each key handled and the window painted as the editor's event loop does; with
// spelling, the words shown are checked (each word asked of the dictionary once).
void keyInAnEssay(benchmark::State& state, bool spelling) {
    EssayDesk desk(spelling ? tov::console::SpellChecker::openEnglish() : nullptr);
    openOn(desk, essayOfSize(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < kKeysPerBatch / 2; ++k) desk.script.type("a").key(std::string(1, '\b'));
        state.ResumeTiming();
        desk.run();
    }
    state.counters["per_key"] = benchmark::Counter(
        kKeysPerBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void keyInAnEssayOf(benchmark::State& state) { keyInAnEssay(state, false); }
BENCHMARK(keyInAnEssayOf)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
void keyWithSpellingInAnEssayOf(benchmark::State& state) { keyInAnEssay(state, true); }
BENCHMARK(keyWithSpellingInAnEssayOf)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The same typing as the first keys after the essay is opened: whatever the opening left for
// the first edit to do (moving the text or its rows out of the way) is paid here.
void firstKeysAfterOpening(benchmark::State& state) {
    const std::string essay = essayOfSize(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto desk = std::make_unique<EssayDesk>();
        openOn(*desk, essay);
        for (int k = 0; k < kKeysPerBatch / 2; ++k) desk->script.type("a").key(std::string(1, '\b'));
        state.ResumeTiming();
        desk->run();
        state.PauseTiming();
        desk.reset();
        state.ResumeTiming();
    }
    state.counters["per_key"] = benchmark::Counter(
        kKeysPerBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(firstKeysAfterOpening)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Ctrl+V of a clipboard of `bytes` characters into an empty essay.
void pasteOf(benchmark::State& state) {
    EssayDesk desk;
    openOn(desk, "");
    const std::string pasted = essayOfSize(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        desk.form().txtEdit.setText("");
        desk.clipboard().setText(pasted);
        desk.script.key(std::string(1, 22));
        state.ResumeTiming();
        desk.run();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(pasted.size()));
}
BENCHMARK(pasteOf)->Arg(100'000)->Unit(benchmark::kMillisecond);

// F9: the essay read from the drive into the edit box, its rows laid out and its words counted.
void loadOf(benchmark::State& state) {
    EssayDesk desk;
    const std::string essay = essayOfSize(state.range(0));
    openOn(desk, essay);
    for (auto _ : state) {
        desk.script.key(tov::console::extendedKey(scan::F9));
        desk.run();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(essay.size()));
}
BENCHMARK(loadOf)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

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
