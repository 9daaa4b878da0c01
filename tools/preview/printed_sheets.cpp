// PNG and PDF through the printer's page renderer: each screen in its colours on a sheet of
// its own, captioned with its page as in the HTML.
#include "console/page_renderer.hpp"
#include "tools/preview/picture_formats.hpp"

namespace tov::preview {

namespace {

constexpr double kPictureDotsPerInch = 96;

std::vector<console::ScreenSheet> sheetsOf(const std::vector<PagePicture>& pictures) {
    std::vector<console::ScreenSheet> sheets;
    for (const PagePicture& picture : pictures) sheets.push_back({"page " + std::to_string(picture.page), picture.screen});
    return sheets;
}

}  // namespace

std::string pdfDocument(const std::vector<PagePicture>& pictures) { return console::PageRenderer().pdf(sheetsOf(pictures)); }

std::string pngPicture(const std::vector<PagePicture>& pictures) {
    return console::PageRenderer().png(sheetsOf(pictures), kPictureDotsPerInch);
}

}  // namespace tov::preview
