// The whole program on a console, from start-up to the end.
#include "console/backend.hpp"
#include "program/run.hpp"
#include "program/startup.hpp"
#include "storage/answer_files.hpp"

namespace tov {

namespace {

// Gives the exit code: 0 when runSteps returns, 128 plus the signal when the terminal is gone, so
// signal 1 gives 129.
int runFrom(Engine& e, Step first) {
    try {
        runSteps(e, first);
    } catch (const console::TerminalGone& gone) {
        // The engine is the caller's and outlives the unwinding, so its answers can still be
        // saved.
        saveOnHangUp(e);
        return 128 + gone.signal;
    }
    return 0;
}

}  // namespace

int runApplication(console::Console& console, const std::vector<std::string>& commandWords) {
    Engine e(console);
    e.commandWords = commandWords;
    return runFrom(e, Step::StartUp);
}

int runStartedApplication(console::Console& console, const EngineState& started) {
    Engine e(console, started);
    return runFrom(e, reopenDefinitionFiles(e));
}

}  // namespace tov
