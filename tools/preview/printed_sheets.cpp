// PNG and PDF through the printer's page renderer, which draws text black on white: the
// screens keep their characters and lose their colours.
#include <stdexcept>

#include "console/page_renderer.hpp"
#include "tools/preview/picture_formats.hpp"

namespace tov::preview {

namespace {

constexpr double kPictureDotsPerInch = 96;

std::string withoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A heading, a blank line, then the screen's 25 rows.
console::PrintedPage sheetOf(const PagePicture& picture) {
    console::PrintedPage sheet;
    sheet.lines[0] = "page " + std::to_string(picture.page);
    for (int row = 1; row <= console::kRows; ++row)
        sheet.lines[static_cast<std::size_t>(row + 1)] = withoutTrailingBlanks(picture.screen.rowText(row));
    return sheet;
}

}  // namespace

std::string pdfDocument(const std::vector<PagePicture>& pictures) {
    std::vector<console::PrintedPage> sheets;
    for (const PagePicture& picture : pictures) sheets.push_back(sheetOf(picture));
    return console::PageRenderer().pdf(sheets);
}

std::string pngPicture(const std::vector<PagePicture>& pictures) {
    if (pictures.empty()) throw std::runtime_error("no page to draw");
    return console::PageRenderer().png(sheetOf(pictures.front()), kPictureDotsPerInch);
}

}  // namespace tov::preview
