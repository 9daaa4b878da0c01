#pragma once

#include <string>
#include <vector>

#include "console/paper.hpp"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcConfig FcConfig;

namespace tov::console {

// Printed sheets as a PDF document or as a picture, drawn with cairo in DejaVu Sans Mono
// (found through fontconfig), which holds every glyph of code page 437. The font is looked
// up once, when the renderer is made, in a fontconfig configuration of the renderer's own (the
// library's shared one is never released). Failures raise std::runtime_error.
class PageRenderer {
public:
    explicit PageRenderer(PaperSize paper = PaperSize::Letter);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // The bytes of a PDF file with one page for each sheet.
    std::string pdf(const std::vector<PrintedPage>& pages) const;
    // The bytes of a PNG picture of one sheet, black on white, at `dotsPerInch`.
    std::string png(const PrintedPage& page, double dotsPerInch) const;

private:
    PaperSize paper_;
    FcConfig* fonts_ = nullptr;
    cairo_font_face_t* font_ = nullptr;
};

}  // namespace tov::console
