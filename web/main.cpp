// tovzru95 in a browser tab: the program diskette is a data set folder of the site
// (web/program_diskette.js fetches it), drive A: the browser's storage (console/web_console.js
// mounts it), the printer a print view of each job. A data set it cannot run on, or a fault that
// stops it, is said on the page.
#include <exception>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/web_backend.hpp"
#include "console/web_printer.hpp"
#include "engine/data_set_error.hpp"
#include "program/run.hpp"

int main() {
    tov::console::WebBackend browser;
    tov::console::DriveConfig drives{"/program", {"/drive-a"}, {}};
    tov::console::Console pc(browser, drives, tov::console::makeWebPrinter());
    try {
        const int status = tov::runApplication(pc, {});
        browser.programEnded(status);
        return status;
    } catch (const tov::NoInfoFile&) {
        browser.programEnded(1, "The data set folder has no INFO file: it holds no program diskette.");
    } catch (const tov::DataSetError& fault) {
        browser.programEnded(1, std::string("The data set cannot be used: ") + fault.what());
    } catch (const std::exception& failure) {
        browser.programEnded(1, std::string("The application stopped: ") + failure.what());
    }
    return 1;
}
