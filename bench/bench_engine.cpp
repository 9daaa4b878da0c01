// The engine on the headless console over the sample application (or the engine's fixture
// when the sample has not been built): one typed key, and one page entry (PgDn).
#include <benchmark/benchmark.h>

#include <memory>

#include "support/engine_harness.hpp"

namespace {

using tov::testing::EngineHarness;
namespace keys = tov::testing::keys;

constexpr int kKeysPerBatch = 1000;

// A harness standing in the keyboard loop on page 1, field 2 of the data set.
std::unique_ptr<EngineHarness> harnessOnPageOne() {
    const std::filesystem::path sample = tov::testing::sampleDataSet();
    auto h = sample.empty() ? std::make_unique<EngineHarness>(tov::testing::fixturePath("engine/fixtures/basic"))
                            : std::make_unique<EngineHarness>(tov::testing::CompiledDataSet{sample});
    h->run();   // start-up, up to the first wait for a key (the intro pages or page 1)
    h->engine().entryMode = tov::EntryMode::Normal;
    h->engine().currentPage = 1;
    h->engine().currentField = 2;
    h->runFrom(tov::Step::EnterPage);
    return h;
}

// A character typed and taken back again, so the edit line never overflows: two keys.
void BM_TypedKey(benchmark::State& state) {
    auto h = harnessOnPageOne();
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < kKeysPerBatch / 2; ++k) {
            h->type("a");
            h->press(keys::Backspace);
        }
        state.ResumeTiming();
        h->runFrom(tov::Step::KeyboardLoop);
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerBatch);
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kKeysPerBatch),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_TypedKey)->Unit(benchmark::kMillisecond);

// PgDn: the definitions and screen lines of the next page read, the page painted, its
// answers shown and its first field activated.
void BM_PageEntry(benchmark::State& state) {
    auto h = harnessOnPageOne();
    for (auto _ : state) {
        state.PauseTiming();
        h->press(keys::PgDn, kKeysPerBatch);
        state.ResumeTiming();
        h->runFrom(tov::Step::KeyboardLoop);
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerBatch);
}
BENCHMARK(BM_PageEntry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
