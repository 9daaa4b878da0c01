#include "console/web_printer.hpp"

#include <string>
#include <vector>

#include <emscripten.h>

#include "console/cp437.hpp"
#include "console/job_printer.hpp"

// The page's side (web/print_view.js).
EM_JS(void, tov_web_print_job, (const char* sheets), { Module.tovPrintView.show(UTF8ToString(sheets)); });

namespace tov::console {

namespace {

// Every sheet's 66 lines, each ended by LF, in UTF-8; a form feed between one sheet and the next.
std::string sheetsAsText(const std::vector<PrintedPage>& sheets) {
    std::string text;
    for (const PrintedPage& sheet : sheets) {
        if (!text.empty()) text += '\f';
        for (const std::string& line : sheet.lines) text += cp437ToUtf8(line) + '\n';
    }
    return text;
}

}  // namespace

std::unique_ptr<Printer> makeWebPrinter() {
    return std::make_unique<JobPrinter>(
        [](const std::vector<PrintedPage>& sheets) { tov_web_print_job(sheetsAsText(sheets).c_str()); });
}

}  // namespace tov::console
