// zruessay in a browser tab: essay.zru on drive A:, the browser's storage that the application
// keeps its answers on too (console/web_console.js mounts it); no spelling dictionary; the
// printer a print view of each job. Closing the tab (a hang-up) or a fault that stops it keeps
// the unsaved essay in essay.sav; a fault is said on the page.
#include <exception>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/spell_checker.hpp"
#include "console/web_backend.hpp"
#include "console/web_printer.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"
#include "forms/input.hpp"

int main() {
    tov::console::WebBackend browser;
    tov::console::DriveConfig drives{".", {"/drive-a"}, {}};
    tov::console::Console pc(browser, drives, tov::console::makeWebPrinter());
    pc.enableMouse();
    tov::forms::ConsoleInput input(pc);
    tov::forms::Application application(pc, input);
    tov::essay::EssayEditor editor(application, pc.files(), tov::console::SpellChecker::openEnglish());
    try {
        editor.run();
    } catch (const tov::console::TerminalGone& gone) {
        editor.keepUnsavedWork();
        browser.programEnded(128 + gone.signal);
        return 128 + gone.signal;
    } catch (const std::exception& failure) {
        editor.keepUnsavedWork();
        browser.programEnded(1, std::string("The essay editor stopped: ") + failure.what());
        return 1;
    }
    browser.programEnded(0);
    return 0;
}
