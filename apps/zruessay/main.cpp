// zruessay: the essay editor.
#include <exception>
#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "console/options.hpp"
#include "console/spell_checker.hpp"
#include "console/terminal.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"
#include "forms/input.hpp"

namespace {

// Runs the essay editor on the terminal and turns the way it ends into an exit status. After
// main() has dealt with error, help and version, runEditor() builds the console, the input, the
// application and the editor on top of each other and hands the editor to edit(). An exception
// that edit() passes on reaches main() only after those objects are destroyed, so its message
// appears on the restored terminal.
constexpr auto kKind = tov::console::Program::EssayEditor;

int edit(tov::essay::EssayEditor& editor) {
    try {
        editor.run();
    } catch (const tov::console::TerminalGone& gone) {
        editor.keepUnsavedWork();
        // The shell convention for an end by signal: signal 1 gives status 129.
        return 128 + gone.signal;
    } catch (...) {
        // The work has to be kept before the rethrow, because unwinding runEditor() destroys the
        // editor.
        editor.keepUnsavedWork();
        throw;
    }
    return 0;
}

struct Outcome {
    int status = 0;
    std::string printerFault;   // said on the restored terminal, after "zruessay: "
};

Outcome runEditor(const tov::console::Options& options) {
    // The order of these declarations matters: they are destroyed in reverse, so the editor goes
    // before the application, input and console it was built on.
    tov::console::TerminalBackend terminal;
    tov::console::Console pc(terminal, options.drives, tov::console::makePrinter(options.printer, options.paper));
    pc.enableMouse();
    tov::forms::ConsoleInput input(pc);
    tov::forms::Application application(pc, input);
    tov::essay::EssayEditor editor(application, pc.files(), tov::console::SpellChecker::openEnglish());
    const int status = edit(editor);
    // Read after edit() has ended, so that it covers the whole session, and before pc is
    // destroyed.
    return {status, pc.printer().faultReason()};
}

}  // namespace

int main(int argc, char** argv) {
    const tov::console::Options options = tov::console::parseOptions(argc, argv, kKind);
    if (options.error) {
        std::fputs(("zruessay: " + *options.error + "\n" + tov::console::usageText("zruessay", kKind)).c_str(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(tov::console::usageText("zruessay", kKind).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs("zruessay 1.0.0\n", stdout);
        return 0;
    }
    try {
        const Outcome outcome = runEditor(options);
        if (!outcome.printerFault.empty())
            std::fputs(("zruessay: printing failed: " + outcome.printerFault + "\n").c_str(), stderr);
        return outcome.status;
    } catch (const std::exception& failure) {
        std::fputs((std::string("zruessay: ") + failure.what() + "\n").c_str(), stderr);
        return 1;
    }
}
