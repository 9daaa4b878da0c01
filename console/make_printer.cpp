/*
 * Chooses the kind of printer from the form of the target text: a leading bar, a PDF extension in
 * either case, or anything else.
 */
#include "console/printer.hpp"

#include <cctype>
#include <filesystem>

#include "console/file_printer.hpp"
#include "console/pdf_printer.hpp"
#include "console/pipe_printer.hpp"

namespace tov::console {

namespace {

bool isPdfName(std::string_view target) {
    std::string extension = std::filesystem::path(target).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".pdf";
}

}  // namespace

std::unique_ptr<Printer> makePrinter(std::string_view target, PaperSize paper) {
    // The default goes in first, because front() must not be called on an empty view.
    if (target.empty()) target = "LPT1.PRN";
    // The bar is tested before the extension, so "|x.pdf" makes a PipePrinter.
    if (target.front() == '|') return std::make_unique<PipePrinter>(std::string(target.substr(1)));
    if (isPdfName(target)) return std::make_unique<PdfPrinter>(std::string(target), paper);
    return std::make_unique<FilePrinter>(std::string(target));
}

}  // namespace tov::console
