#pragma once

#include <memory>
#include <string>

#include "console/page_renderer.hpp"
#include "console/paper_feed.hpp"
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
    std::unique_ptr<PageRenderer> renderer_;   // made at the first job: a missing font is a printer fault
    PaperFeed paper_;
};

}  // namespace tov::console
