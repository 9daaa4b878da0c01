// The PDF printer's module: the page renderer behind the C interface of pdf_module.hpp.
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "console/page_renderer.hpp"
#include "console/pdf_module.hpp"

namespace tov::console {

namespace {

void tell(char* why, std::size_t whySize, const char* reason) {
    // Without this check a size of 0 would wrap around in whySize - 1.
    if (whySize == 0) return;
    std::strncpy(why, reason, whySize - 1);
    // strncpy writes no NUL when the reason fills the space, so a long reason is cut and ended
    // here.
    why[whySize - 1] = '\0';
}

void* openRenderer(int paper, char* why, std::size_t whySize) {
    try {
        // Any paper number other than 1 gives Letter.
        return new PageRenderer(paper == 1 ? PaperSize::A4 : PaperSize::Letter);
    } catch (const std::exception& failure) {
        tell(why, whySize, failure.what());
    } catch (...) {
        tell(why, whySize, "the renderer cannot start");
    }
    return nullptr;
}

std::vector<PrintedPage> sheetsOf(const TovPrintedLine* lines, std::size_t sheets) {
    std::vector<PrintedPage> pages(sheets);
    for (std::size_t sheet = 0; sheet < sheets; ++sheet)
        for (std::size_t line = 0; line < kLinesPerPage; ++line) {
            const TovPrintedLine& printed = lines[sheet * kLinesPerPage + line];
            pages[sheet].lines[line].assign(printed.bytes, printed.length);
        }
    return pages;
}

int render(void* renderer, const TovPrintedLine* lines, std::size_t sheets, TovPdfSink sink, void* closure,
           char* why, std::size_t whySize) {
    try {
        // The document is complete before the sink sees its first byte, so a failure in rendering
        // hands nothing over.
        const std::string document = static_cast<const PageRenderer*>(renderer)->pdf(sheetsOf(lines, sheets));
        if (sink(closure, document.data(), document.size()) == 0) return 0;
        tell(why, whySize, "the document could not be kept");
    } catch (const std::exception& failure) {
        tell(why, whySize, failure.what());
    } catch (...) {
        tell(why, whySize, "the renderer failed");
    }
    return 1;
}

// The renderer has to be deleted on this side, by the same C++ runtime that allocated it in
// openRenderer.
void closeRenderer(void* renderer) { delete static_cast<PageRenderer*>(renderer); }

// Static storage keeps the pointer handed out by tov_pdf_module valid for as long as the module is
// loaded.
constexpr TovPdfModule kModule{kTovPdfModuleVersion, openRenderer, render, closeRenderer};

}  // namespace

}  // namespace tov::console

extern "C" __attribute__((visibility("default"))) const TovPdfModule* tov_pdf_module(void) {
    return &tov::console::kModule;
}
