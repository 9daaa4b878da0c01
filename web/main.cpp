// tovzru95 in a browser tab: the program diskette is the site's data set, drive A: the
// browser's storage (console/web_console.js mounts it), the printer a file of its own.
#include <memory>

#include "console/console.hpp"
#include "console/file_printer.hpp"
#include "console/web_backend.hpp"
#include "program/run.hpp"

int main() {
    tov::console::WebBackend browser;
    tov::console::DriveConfig drives{"/program", {"/drive-a"}, {}};
    tov::console::Console pc(browser, drives, std::make_unique<tov::console::FilePrinter>("/LPT1.PRN"));
    return tov::runApplication(pc, {});
}
