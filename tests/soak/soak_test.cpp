// Soak: random keys, seeded, over the sample application in tovzru95 and over zruessay.
// The programs must take every key without crashing or hanging (a quit starts the program
// again), and the resident memory at the end must not have grown beyond a small margin over
// what it was after the first tenth of the keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "console/keys.hpp"
#include "fuzz/data_file_driver.hpp"

// Freed memory waits in AddressSanitizer's quarantine (256 MB by default) before it is used
// again, which would look like growth; a small quarantine still catches use after free.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace tov::fuzzing {
namespace {

long keysToRun() {
    const char* value = std::getenv("TOV_SOAK_KEYS");
    return value && *value ? std::atol(value) : TOV_SOAK_DEFAULT_KEYS;
}

// Resident set size in bytes, from /proc/self/statm (second field, in pages).
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The growth allowed between the first tenth and the end: allocator caches and the like.
// AddressSanitizer also keeps the stack of every allocation site it meets in a store that
// only grows, so new paths late in the run count there.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMarginBytes = 32L << 20;
#else
constexpr long kMarginBytes = 16L << 20;
#endif

struct Memory {
    long afterFirstTenth = 0;
    long atEnd = 0;
    void report(long keys) const {
        std::cout << keys << " keys; resident after the first tenth " << (afterFirstTenth >> 10) << " KiB, at the end "
                  << (atEnd >> 10) << " KiB\n";
    }
};

TEST(Soak, EngineTakesRandomKeysWithFlatMemory) {
    const long total = keysToRun();
    SampleWorkspace& workspace = sampleWorkspace();
    workspace.reset();
    workspace.put(Drive::A, "APP95.ZRU", filledApplication());

    RandomEngineKeys random(1995);
    long given = 0;
    Memory memory;
    EngineRunOptions options;
    options.restartWhenFinished = true;
    options.moreKeys = [&]() -> std::optional<ScriptItem> {
        if (given == total / 10) memory.afterFirstTenth = residentBytes();
        if (given == total) return std::nullopt;
        ++given;
        return random.next();
    };
    const RunResult result = runEngine(workspace, {}, options);
    memory.atEnd = residentBytes();
    memory.report(total);

    EXPECT_EQ(result.ending, Ending::KeysRanOut);
    EXPECT_EQ(given, total);
    EXPECT_GT(result.keysTaken, total * 9 / 10);   // the rest were pauses for the idle screen
    EXPECT_LE(memory.atEnd, memory.afterFirstTenth + kMarginBytes)
        << "resident " << memory.afterFirstTenth << " bytes after a tenth of the keys, " << memory.atEnd << " at the end";
    workspace.reset();
}

// Random editing would grow the essay without end (and every key re-flows the whole text), so
// every thousand events the soak closes what is open and starts a new essay, declining to save.
class SoakEssayEvents {
public:
    explicit SoakEssayEvents(std::uint32_t seed) : random_(seed) {}
    forms::InputEvent next() {
        if (++count_ % 1000 == 0) pending_ = {esc(), esc(), esc(), alt('F'), key('N'), key('N')};
        if (!pending_.empty()) {
            forms::InputEvent event = pending_.front();
            pending_.erase(pending_.begin());
            return event;
        }
        return random_.next();
    }

private:
    static forms::InputEvent esc() { return console::characterKey(console::ascii::Escape); }
    static forms::InputEvent key(char c) { return console::characterKey(c); }
    static forms::InputEvent alt(char c) { return console::extendedKey(console::letterScanCode(c)); }

    RandomEssayEvents random_;
    long count_ = 0;
    std::vector<forms::InputEvent> pending_;
};

TEST(Soak, EssayEditorTakesRandomKeysWithFlatMemory) {
    const long total = keysToRun();
    SampleWorkspace& workspace = sampleWorkspace();
    workspace.reset();

    SoakEssayEvents random(1995);
    long given = 0;
    Memory memory;
    EssayRunOptions options;
    options.restartWhenFinished = true;
    options.moreEvents = [&]() -> std::optional<forms::InputEvent> {
        if (given == total / 10) memory.afterFirstTenth = residentBytes();
        if (given == total) return std::nullopt;
        ++given;
        return random.next();
    };
    const RunResult result = runEssay(workspace, {}, options);
    memory.atEnd = residentBytes();
    memory.report(total);

    EXPECT_EQ(result.ending, Ending::KeysRanOut);
    EXPECT_EQ(result.keysTaken, total);
    EXPECT_LE(memory.atEnd, memory.afterFirstTenth + kMarginBytes)
        << "resident " << memory.afterFirstTenth << " bytes after a tenth of the keys, " << memory.atEnd << " at the end";
    workspace.reset();
}

}  // namespace
}  // namespace tov::fuzzing
