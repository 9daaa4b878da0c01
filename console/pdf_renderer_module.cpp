/*
 * Carries pages across the C interface to the PDF module and brings the finished document back as
 * a string. The constructor loads the module, checks its table and opens a renderer, which pdf
 * uses and the destructor closes. Failures come back as text in a buffer and are thrown again here
 * as exceptions.
 */
#include "console/pdf_renderer_module.hpp"

#include <stdexcept>

#include "console/pdf_module.hpp"

namespace tov::console {

namespace {

constexpr std::size_t kReasonSize = 512;

// Called from inside the module, where no exception of this program may arrive.
int appendToString(void* closure, const char* bytes, std::size_t length) noexcept {
    try {
        static_cast<std::string*>(closure)->append(bytes, length);
        return 0;
    } catch (...) {
        return 1;
    }
}

}  // namespace

PdfRendererModule::PdfRendererModule(PaperSize paper)
    : module_(kPdfModuleFile), entry_(&module_.table<TovPdfModule>(kPdfModuleEntry, kTovPdfModuleVersion)) {
    char why[kReasonSize] = "";
    renderer_ = entry_->open(paper == PaperSize::A4 ? 1 : 0, why, sizeof why);
    // The destructor does not run after this throw, so close never receives a null renderer.
    if (!renderer_) throw std::runtime_error(why);
}

PdfRendererModule::~PdfRendererModule() { entry_->close(renderer_); }

std::string PdfRendererModule::pdf(const std::vector<PrintedPage>& pages) const {
    // These entries only point into `pages`, which must stay unchanged until render returns.
    std::vector<TovPrintedLine> lines;
    lines.reserve(pages.size() * kLinesPerPage);
    for (const PrintedPage& page : pages)
        for (std::size_t i = 0; i < kLinesPerPage; ++i) {
            // A page with fewer lines is filled up with empty ones, since the module finds each
            // sheet by counting kLinesPerPage entries.
            const std::string_view line = i < page.lines.size() ? std::string_view(page.lines[i]) : std::string_view();
            lines.push_back({line.data(), line.size()});
        }
    std::string document;
    char why[kReasonSize] = "";
    if (entry_->render(renderer_, lines.data(), pages.size(), appendToString, &document, why, sizeof why) != 0)
        throw std::runtime_error(why);
    return document;
}

}  // namespace tov::console
