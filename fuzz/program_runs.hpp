#pragma once
// The two programs run headless over the sample workspace, as the fuzz targets, the crash
// regression tests and the soak tests use them.
//
// A run ends when the program ends, when its keys run out, when the terminal "goes away"
// (tovzru95 then keeps the typed answers, as on a real hang-up), or when tovzru95 refuses the
// data set with its clear message. Any other exception leaves the run: to libFuzzer that is a
// crash, as it would end the real program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/files.hpp"
#include "engine/engine.hpp"
#include "fuzz/key_input.hpp"
#include "fuzz/sample_workspace.hpp"

namespace tov::fuzzing {

enum class Ending { Finished, KeysRanOut, DataSetRefused };

struct RunResult {
    Ending ending = Ending::Finished;
    int status = 0;              // the program's exit status when it finished
    std::string refusal;         // the message of a refused data set
    long keysTaken = 0;          // script items the program read
    std::uint64_t printedBytes = 0;
    // With `digestScreens`: a digest of the screen as it stood before every key, and of the
    // printed bytes; two runs that showed the same differ nowhere else.
    std::uint64_t screenDigest = 0;
};

// Where more keys come from when the script is used up (soak runs); nullopt: no more.
using KeySource = std::function<std::optional<ScriptItem>()>;
// Called after every key the program takes, with the number taken so far.
using KeyObserver = std::function<void(long keysTaken)>;

struct EngineRunOptions {
    bool otherDisketteInA = false;   // the second institution's diskette in drive A:
    KeySource moreKeys;              // consulted when `script` is used up
    KeyObserver onKey;
    // A program that ends before the keys run out is started again (soak runs).
    bool restartWhenFinished = false;
    bool digestScreens = false;
    // Set: the program goes on from this state of start-up (startedOver()) instead of reading
    // the data set again; for runs whose input start-up does not read.
    const EngineState* started = nullptr;
};

// Start-up over the workspace as delivered, every page's definitions and screen lines read, made
// once per process.
const EngineState& startedOver(SampleWorkspace& workspace);

// Drives over the workspace: the program diskette, A: and B:.
console::DriveConfig drivesOf(const SampleWorkspace& workspace);

// tovzru95 from start-up over the workspace as it stands (reset it first).
RunResult runEngine(SampleWorkspace& workspace, const KeyScript& script, const EngineRunOptions& options = {});

using EventSource = std::function<std::optional<forms::InputEvent>()>;

struct EssayRunOptions {
    EventSource moreEvents;
    KeyObserver onEvent;
    bool restartWhenFinished = false;
    bool digestScreens = false;
};

// zruessay with drives A: and B: of the workspace.
RunResult runEssay(SampleWorkspace& workspace, const std::vector<forms::InputEvent>& events,
                   const EssayRunOptions& options = {});

// Set TOV_FUZZ_TRACE=1 to see the screen before every key on standard error (for writing tours).
bool tracing();

}  // namespace tov::fuzzing
