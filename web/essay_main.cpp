// zruessay in a browser tab: essay.zru on drive A:, the browser's storage that the application
// keeps its answers on too (console/web_console.js mounts it); no spelling dictionary. A fault
// that stops it keeps the unsaved essay in essay.sav and is said on the page.
#include <exception>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/file_printer.hpp"
#include "console/spell_checker.hpp"
#include "console/web_backend.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"
#include "forms/input.hpp"

int main() {
    tov::console::WebBackend browser;
    tov::console::DriveConfig drives{".", {"/drive-a"}, {}};
    tov::console::Console pc(browser, drives, std::make_unique<tov::console::FilePrinter>("/LPT1.PRN"));
    pc.enableMouse();
    tov::forms::ConsoleInput input(pc);
    tov::forms::Application application(pc, input);
    tov::essay::EssayEditor editor(application, pc.files(), tov::console::SpellChecker::openEnglish());
    try {
        editor.run();
    } catch (const std::exception& failure) {
        editor.keepUnsavedWork();
        browser.programEnded(1, std::string("The essay editor stopped: ") + failure.what());
        return 1;
    }
    browser.programEnded(0);
    return 0;
}
