#pragma once

#include <string>
#include <vector>

#include "console/paper.hpp"
#include "console/program_module.hpp"

struct TovPdfModule;

namespace tov::console {

// The page renderer of the PDF printer's module (pdf_module.hpp), loaded when this is made.
// A module that is missing, broken or of another version, and a renderer that cannot start (no
// font), raise std::runtime_error with the reason.
class PdfRendererModule {
public:
    explicit PdfRendererModule(PaperSize paper);
    ~PdfRendererModule();
    PdfRendererModule(const PdfRendererModule&) = delete;
    PdfRendererModule& operator=(const PdfRendererModule&) = delete;

    // The bytes of a PDF file with one page for each sheet.
    std::string pdf(const std::vector<PrintedPage>& pages) const;

private:
    ProgramModule module_;
    const TovPdfModule* entry_ = nullptr;
    void* renderer_ = nullptr;
};

}  // namespace tov::console
