/*
 * Plays scripted keys or events into the engine or the essay editor on a headless console and
 * reports how the run ended, how much input it took and how much it printed. RunBackend and
 * RunInput stand in for the user: they hand over queued input, ask the caller's source for more
 * once the queue is empty, and throw ScriptEnded when nothing comes, which the run functions turn
 * into an ending. Screens and printed bytes are folded into one digest in RunResult, so their
 * order counts. Neither run function resets the workspace, so files of an earlier run are still
 * there unless the caller clears them.
 */
#include "fuzz/program_runs.hpp"

#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>

#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"
#include "engine/page_model.hpp"
#include "program/run.hpp"
#include "program/startup.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"

namespace tov::fuzzing {

namespace {

// A printer that keeps nothing but the count, so that a long run's memory stays flat.
// FNV-1a, folded over everything a run showed.
void fold(std::uint64_t& digest, std::string_view bytes) {
    // The digest is carried on from call to call: folding "ab" gives the same value as folding "a"
    // and then "b". The bytes are taken as unsigned because a negative char would be sign-extended
    // and flip the high bits too.
    for (unsigned char c : bytes) {
        digest ^= c;
        digest *= 1099511628211ULL;
    }
}

void foldScreen(std::uint64_t& digest, const console::Screen& screen) {
    for (int r = 1; r <= console::kRows; ++r) fold(digest, screen.rowText(r));
}

// A printer that keeps nothing but the count (and, on request, a digest), so that a long
// run's memory stays flat.
class CountingPrinter : public console::Printer {
public:
    CountingPrinter(RunResult& result, bool digest) : result_(result), digest_(digest) {}
    void send(std::string_view bytes) override {
        // Comes before the counting, so a send that ends here with an exception adds nothing to
        // the total or the digest.
        raisePendingFault();
        result_.printedBytes += bytes.size();
        if (digest_) fold(result_.screenDigest, bytes);
    }
    void endJob() override {}

private:
    // The caller's result, which must outlive the console that owns this printer; both run
    // functions declare it before the console, so it is destroyed after it.
    RunResult& result_;
    bool digest_;
};

// Codes 32 to 126 are shown as themselves in quotes, the others by number, so that control codes
// do not disturb the trace: Enter, code 13, becomes "character 13".
std::string describe(const console::Key& key) {
    if (console::isExtended(key)) return "extended " + std::to_string(console::scanCode(key));
    const int code = console::characterCode(key);
    if (code < 32 || code > 126) return "character " + std::to_string(code);
    return std::string("'") + key + "'";
}

void traceScreen(const console::Screen* screen, const std::string& what) {
    std::cerr << "---- " << what << "\n";
    if (!screen) return;
    for (int r = 1; r <= console::kRows; ++r) std::cerr << (r < 10 ? " " : "") << r << "|" << screen->rowText(r) << "|\n";
}

// The headless keyboard over a script, topped up from a key source when the script runs out.
class RunBackend : public console::HeadlessBackend {
public:
    // Queues the whole script before the first read. The options and the digest are held by
    // reference and must outlive the backend.
    RunBackend(const KeyScript& script, const EngineRunOptions& options, std::uint64_t& digest)
        : options_(options), digest_(digest) {
        for (const ScriptItem& item : script) push(item);
    }

    // The screen the program writes: what stands on it before a key is folded into the digest.
    void watch(const console::Screen& screen) { screen_ = &screen; }

    // Loops because an item from moreKeys may be a pause or a hang-up instead of a key: it is
    // queued, and the next pass lets the base class act on it. An empty key is returned uncounted
    // and leaves the digest and the observer alone.
    console::Key readKey() override {
        for (;;) {
            try {
                console::Key key = HeadlessBackend::readKey();
                if (!key.empty()) {
                    ++taken_;
                    // Folded before the key is returned, so the digest holds the screen the key
                    // answers, not the one it brings about.
                    if (options_.digestScreens && screen_) foldScreen(digest_, *screen_);
                    if (tracing()) traceScreen(screen_, "key " + std::to_string(taken_) + ": " + describe(key));
                    if (options_.onKey) options_.onKey(taken_);
                }
                return key;
            } catch (const console::ScriptEnded&) {
                std::optional<ScriptItem> item = options_.moreKeys ? options_.moreKeys() : std::nullopt;
                if (!item) {
                    if (tracing()) traceScreen(screen_, "the keys ran out");
                    throw;
                }
                push(*item);
            } catch (const console::TerminalGone&) {
                // Passed on without asking moreKeys: a hang-up is not the end of the script and
                // must reach the program as it is.
                if (tracing()) traceScreen(screen_, "the terminal went away");
                throw;
            }
        }
    }

    long taken() const { return taken_; }

private:
    void push(const ScriptItem& item) {
        if (const auto* key = std::get_if<console::Key>(&item)) press(*key);
        else if (const auto* idle = std::get_if<Pause>(&item)) pause(idle->seconds);
        else if (const auto* gone = std::get_if<HangUp>(&item)) hangUp(gone->signal);
    }

    const EngineRunOptions& options_;
    std::uint64_t& digest_;
    const console::Screen* screen_ = nullptr;
    long taken_ = 0;
};

// The essay editor's events from a list, topped up from a source when the list runs out.
class RunInput : public forms::InputSource {
public:
    // The events are copied into a queue of its own, while the options, the screen and the digest
    // are only referred to.
    RunInput(const std::vector<forms::InputEvent>& events, const EssayRunOptions& options,
             const console::Screen& screen, std::uint64_t& digest)
        : events_(events.begin(), events.end()), options_(options), screen_(screen), digest_(digest) {}

    forms::InputEvent next() override {
        // The source is asked for one event at a time, and only when the queue is empty, so the
        // given list is always used up first.
        if (events_.empty() && options_.moreEvents) {
            if (auto event = options_.moreEvents()) events_.push_back(std::move(*event));
        }
        // The same exception as for keys that ran out, so that runEssay can report it as the same
        // ending.
        if (events_.empty()) {
            if (tracing()) traceScreen(&screen_, "the events ran out");
            throw console::ScriptEnded();
        }
        forms::InputEvent event = std::move(events_.front());
        events_.pop_front();
        ++taken_;
        if (options_.digestScreens) foldScreen(digest_, screen_);
        if (tracing()) {
            const auto* key = std::get_if<console::Key>(&event);
            const auto* click = std::get_if<forms::MouseClick>(&event);
            traceScreen(&screen_, "event " + std::to_string(taken_) + ": " +
                                      (key ? describe(*key)
                                           : "click " + std::to_string(click->row) + "," + std::to_string(click->column)));
        }
        if (options_.onEvent) options_.onEvent(taken_);
        return event;
    }

    long taken() const { return taken_; }

private:
    std::deque<forms::InputEvent> events_;
    const EssayRunOptions& options_;
    const console::Screen& screen_;
    std::uint64_t& digest_;
    long taken_ = 0;
};

}  // namespace

// Drives A: and B: get one folder each. The volume is the workspace's own, so what a run writes
// can be found there afterwards.
console::DriveConfig drivesOf(const SampleWorkspace& workspace) {
    console::DriveConfig drives;
    drives.programDiskette = workspace.programDiskette();
    drives.disketteA = {workspace.driveA()};
    drives.disketteB = {workspace.driveB()};
    drives.volume = workspace.volume();
    return drives;
}

bool tracing() {
    // Read once per process; changing the variable later has no effect. Unset, empty or starting
    // with "0" means off, so "0" and "01" are both off and "1" is on.
    static const bool on = [] {
        const char* value = std::getenv("TOV_FUZZ_TRACE");
        return value && *value && *value != '0';
    }();
    return on;
}

const EngineState& startedOver(SampleWorkspace& workspace) {
    // Runs on the first call alone, and resets the workspace then: files put over the delivered
    // ones before that call are lost. Later calls return the same state whatever workspace they
    // pass. If start-up throws, nothing is kept and the next call tries again.
    static const EngineState started = [&] {
        workspace.reset();
        console::HeadlessBackend keyboard;
        console::Console pc(keyboard, drivesOf(workspace), std::make_unique<console::CapturePrinter>(), 1995);
        Engine e(pc);
        startUp(e);
        // The engine's own page number is the loop variable, because the loaders take nothing but
        // the engine.
        for (e.currentPage = 1; e.currentPage <= e.pages.pageCount; ++e.currentPage) {
            loadPageFieldDefs(e);
            loadPageScreenLines(e);
        }
        e.currentPage = 1;   // as start-up left it, no page loaded
        e.pageFieldDefs.clear();
        e.pageScreenLines.clear();
        // A state of its own, since the engine and its console end with this function while the
        // state lives as long as the process.
        return EngineState(e);
    }();
    return started;
}

RunResult runEngine(SampleWorkspace& workspace, const KeyScript& script, const EngineRunOptions& options) {
    RunResult result;
    RunBackend keyboard(script, options, result.screenDigest);
    console::Console pc(keyboard, drivesOf(workspace), std::make_unique<CountingPrinter>(result, options.digestScreens),
                        1995);
    // The console needs the keyboard to be built and the screen belongs to the console, so the
    // screen can be handed over only now. Before this, a key would be read without being digested.
    keyboard.watch(pc.screen());
    for (;;) {
        // The count is compared after the run. If it was 12 before and is still 12, the program
        // ended without a key and a restart could loop for ever.
        const long before = keyboard.taken();
        try {
            result.status = options.started ? runStartedApplication(pc, *options.started) : runApplication(pc, {});
            result.ending = Ending::Finished;
        } catch (const console::ScriptEnded&) {
            // The usual end of a run with restarts; result.status then still holds the exit status
            // of the last program that finished.
            result.ending = Ending::KeysRanOut;
            break;
        } catch (const DataSetError& refused) {
            result.ending = Ending::DataSetRefused;
            result.refusal = refused.what();
            break;
        }
        // A program that ended without reading a key would end the same way again.
        if (!options.restartWhenFinished || keyboard.taken() == before) break;
    }
    result.keysTaken = keyboard.taken();
    return result;
}

RunResult runEssay(SampleWorkspace& workspace, const std::vector<forms::InputEvent>& events,
                   const EssayRunOptions& options) {
    RunResult result;
    // Only there because the console needs a backend; the editor's input comes from RunInput
    // below.
    console::HeadlessBackend keyboard;
    console::Console pc(keyboard, drivesOf(workspace), std::make_unique<CountingPrinter>(result, options.digestScreens),
                        1995);
    RunInput input(events, options, pc.screen(), result.screenDigest);
    for (;;) {
        const long before = input.taken();
        // Made anew for each start, while the console, its files and the input queue carry on, so
        // a restarted editor meets what the previous one saved.
        forms::Application application(pc, input);
        essay::EssayEditor editor(application, pc.files());
        try {
            editor.run();
            result.ending = Ending::Finished;
        } catch (const console::ScriptEnded&) {
            result.ending = Ending::KeysRanOut;
            break;
        }
        if (!options.restartWhenFinished || input.taken() == before) break;
    }
    result.keysTaken = input.taken();
    return result;
}

}  // namespace tov::fuzzing
