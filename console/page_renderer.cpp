#include "console/page_renderer.hpp"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "console/cp437.hpp"

namespace tov::console {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kCellWidth = kPointsPerInch / 10;   // 10 characters to the inch
constexpr double kLineHeight = kPointsPerInch / 6;   // 6 lines to the inch
constexpr const char* kFontName = "DejaVu Sans Mono";

struct SheetSize {
    double width;
    double height;
};

SheetSize sheetSize(PaperSize paper) {
    if (paper == PaperSize::A4) return {210 / 25.4 * kPointsPerInch, 297 / 25.4 * kPointsPerInch};
    return {8.5 * kPointsPerInch, 11 * kPointsPerInch};
}

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
template <typename T>
using Owned = std::unique_ptr<T, CairoDeleter>;

void check(cairo_status_t status, const char* what) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string(what) + ": " + cairo_status_to_string(status));
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

FcConfig* loadFontConfiguration() {
    FcConfig* fonts = FcInitLoadConfigAndFonts();
    if (!fonts) throw std::runtime_error("fontconfig cannot be used");
    return fonts;
}

cairo_font_face_t* findFont(FcConfig* fonts) {
    Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kFontName)));
    if (!wanted) throw std::runtime_error("fontconfig cannot be used");
    FcConfigSubstitute(fonts, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Owned<FcPattern> found(FcFontMatch(fonts, wanted.get(), &result));
    if (!found) throw std::runtime_error(std::string("no font for ") + kFontName);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found.get());
    if (const cairo_status_t status = cairo_font_face_status(face)) {
        cairo_font_face_destroy(face);
        check(status, kFontName);
    }
    return face;
}

// The grid's font size: the one at which a character is exactly one cell wide. Unhinted
// metrics keep every advance exact, so the columns stay on the grid in pictures too.
void selectGridFont(cairo_t* cr, cairo_font_face_t* font) {
    Owned<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options.get());
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 1);
    cairo_text_extents_t em{};
    cairo_text_extents(cr, "M", &em);
    if (!(em.x_advance > 0)) throw std::runtime_error(std::string(kFontName) + " has no width");
    cairo_set_font_size(cr, kCellWidth / em.x_advance);
}

// One sheet on `cr`, in points from the sheet's top left corner.
void drawSheet(cairo_t* cr, cairo_font_face_t* font, const PrintedPage& page, SheetSize sheet) {
    const double left = (sheet.width - kColumnsPerLine * kCellWidth) / 2;
    const double top = (sheet.height - kLinesPerPage * kLineHeight) / 2;
    selectGridFont(cr, font);
    cairo_font_extents_t extents{};
    cairo_font_extents(cr, &extents);
    // The glyphs' full height (box drawing reaches from descent to ascent) centred on the line.
    const double baseline = kLineHeight / 2 + (extents.ascent - extents.descent) / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < kLinesPerPage; ++i) {
        const std::string& line = page.lines[static_cast<std::size_t>(i)];
        if (line.empty()) continue;
        cairo_move_to(cr, left, top + i * kLineHeight + baseline);
        cairo_show_text(cr, cp437ToUtf8(line).c_str());
    }
}

}  // namespace

PageRenderer::PageRenderer(PaperSize paper) : paper_(paper), fonts_(loadFontConfiguration()) {
    try {
        font_ = findFont(fonts_);
    } catch (...) {
        FcConfigDestroy(fonts_);
        throw;
    }
}

PageRenderer::~PageRenderer() {
    cairo_font_face_destroy(font_);
    FcConfigDestroy(fonts_);
}

std::string PageRenderer::pdf(const std::vector<PrintedPage>& pages) const {
    const SheetSize sheet = sheetSize(paper_);
    std::string bytes;
    {
        Owned<cairo_surface_t> surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, sheet.width, sheet.height));
        check(cairo_surface_status(surface.get()), "PDF");
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tov");
        Owned<cairo_t> cr(cairo_create(surface.get()));
        for (const PrintedPage& page : pages) {
            drawSheet(cr.get(), font_, page, sheet);
            cairo_show_page(cr.get());
        }
        check(cairo_status(cr.get()), "PDF");
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()), "PDF");
    }
    return bytes;
}

std::string PageRenderer::png(const PrintedPage& page, double dotsPerInch) const {
    const SheetSize sheet = sheetSize(paper_);
    const double scale = dotsPerInch / kPointsPerInch;
    Owned<cairo_surface_t> surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(sheet.width * scale)), static_cast<int>(std::lround(sheet.height * scale))));
    check(cairo_surface_status(surface.get()), "picture");
    Owned<cairo_t> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), scale, scale);
    drawSheet(cr.get(), font_, page, sheet);
    check(cairo_status(cr.get()), "picture");
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes), "PNG");
    return bytes;
}

}  // namespace tov::console
