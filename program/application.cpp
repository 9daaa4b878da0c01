// The whole program on a console, from start-up to the end.
#include "console/backend.hpp"
#include "program/run.hpp"
#include "storage/answer_files.hpp"

namespace tov {

int runApplication(console::Console& console, const std::vector<std::string>& commandWords) {
    Engine e(console);
    e.commandWords = commandWords;
    try {
        runSteps(e, Step::StartUp);
    } catch (const console::TerminalGone& gone) {
        saveOnHangUp(e);
        return 128 + gone.signal;
    }
    return 0;
}

}  // namespace tov
