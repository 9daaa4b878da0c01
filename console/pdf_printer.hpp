#pragma once

#include <memory>
#include <string>

#include "console/paper_feed.hpp"
#include "console/pdf_renderer_module.hpp"
#include "console/printer.hpp"

namespace tov::console {

// A printer whose paper is a PDF file: the bytes go on sheets as a line printer would put
// them, and after every job the file is written anew, whole, with every sheet printed since
// the program started (a file from an earlier run is replaced at the first job).
class PdfPrinter : public Printer {
public:
    PdfPrinter(std::string path, PaperSize paper);

    void send(std::string_view bytes) override;
    void endJob() override;

private:
    std::string path_;
    PaperSize paperSize_;
    // Loaded at the first job: a missing module or font is a printer fault.
    std::unique_ptr<PdfRendererModule> renderer_;
    PaperFeed paper_;
};

}  // namespace tov::console
