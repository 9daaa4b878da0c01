/*
 * Draws printed pages and screen sheets with cairo and returns the finished PDF or PNG as a string
 * of bytes. The public methods choose a sheet size and pass a drawing callback to pdfOf or pngOf,
 * which own the surface and its context. Callbacks draw in points whatever the format, so one
 * drawing routine for each kind of sheet serves both. The font face is found once, by the
 * constructor, and each sheet fits it to its own cell before showing text. Cairo keeps a failure
 * inside its objects, so the status is checked after a batch of drawing, not after each call.
 */
#include "console/page_renderer.hpp"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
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

// In points, A4 comes to about 595.28 x 841.89 and Letter to 612 x 792.
SheetSize sheetSize(PaperSize paper) {
    if (paper == PaperSize::A4) return {210 / 25.4 * kPointsPerInch, 297 / 25.4 * kPointsPerInch};
    return {8.5 * kPointsPerInch, 11 * kPointsPerInch};
}

// One overload for each library type, so that Owned can hold any of them and release it when an
// exception leaves the function.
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

// Cairo delivers the output in pieces, in order; `closure` is the string that collects them and
// has to outlive the surface.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The configuration belongs to the caller, who must destroy it.
FcConfig* loadFontConfiguration() {
    FcConfig* fonts = FcInitLoadConfigAndFonts();
    if (!fonts) throw std::runtime_error("fontconfig cannot be used");
    return fonts;
}

cairo_font_face_t* findFont(FcConfig* fonts) {
    Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kFontName)));
    if (!wanted) throw std::runtime_error("fontconfig cannot be used");
    // Both substitutions have to come before the match: they fill in the configuration's rules and
    // the defaults that FcFontMatch relies on.
    FcConfigSubstitute(fonts, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // The match is the nearest font, not necessarily one of the wanted name; the error below is
    // for finding none.
    Owned<FcPattern> found(FcFontMatch(fonts, wanted.get(), &result));
    if (!found) throw std::runtime_error(std::string("no font for ") + kFontName);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found.get());
    if (const cairo_status_t status = cairo_font_face_status(face)) {
        // The face is a plain pointer here, so it is released before check throws. The status is
        // not success in this branch, so check does throw.
        cairo_font_face_destroy(face);
        check(status, kFontName);
    }
    return face;
}

// The grid font: a character exactly one cell wide. Unhinted metrics keep every advance exact,
// so the columns stay on the grid in pictures too. With `fillLine`, the glyphs are also
// stretched to the line's height (ascent to descent), so that box drawing joins row to row.
void selectGridFont(cairo_t* cr, cairo_font_face_t* font, double cellWidth, double lineHeight, bool fillLine) {
    Owned<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options.get());
    cairo_set_font_face(cr, font);
    // Measured at size 1, after the options and the face are set, the advance is a share of the
    // font size. With an advance of 0.6, a cell of 7.2 points needs the scale 7.2 / 0.6 = 12.
    cairo_set_font_size(cr, 1);
    cairo_text_extents_t em{};
    cairo_text_extents(cr, "M", &em);
    cairo_font_extents_t extents{};
    cairo_font_extents(cr, &extents);
    const double fullHeight = extents.ascent + extents.descent;
    // Written as "not greater than zero" so that a NaN is refused too, before the divisions below.
    if (!(em.x_advance > 0) || !(fullHeight > 0)) throw std::runtime_error(std::string(kFontName) + " has no size");
    cairo_matrix_t size{};
    const double width = cellWidth / em.x_advance;
    cairo_matrix_init_scale(&size, width, fillLine ? lineHeight / fullHeight : width);
    cairo_set_font_matrix(cr, &size);
}

// Rows and columns of characters from a corner, in points.
struct Grid {
    double left = 0, top = 0, cellWidth = 0, lineHeight = 0;

    double x(int column) const { return left + column * cellWidth; }   // columns and rows from 0
    double y(int row) const { return top + row * lineHeight; }
};

// `utf8` from the cell at `row`, `column`, its glyphs' full height centred on the line.
void showText(cairo_t* cr, const Grid& grid, int row, int column, const std::string& utf8) {
    cairo_font_extents_t extents{};
    cairo_font_extents(cr, &extents);
    // Text is placed by its baseline. With ascent 9, descent 3 and a line of 12, the baseline is 6
    // + 3 = 9 below the line's top, and the glyphs fill the line exactly.
    cairo_move_to(cr, grid.x(column), grid.y(row) + grid.lineHeight / 2 + (extents.ascent - extents.descent) / 2);
    cairo_show_text(cr, utf8.c_str());
}

// One sheet on `cr`, in points from the sheet's top left corner.
void drawSheet(cairo_t* cr, cairo_font_face_t* font, const PrintedPage& page, SheetSize sheet) {
    // On Letter the 576 x 792 grid leaves 18 points at each side and none above or below; on A4 it
    // leaves about 9.6 and 24.9.
    const Grid grid{(sheet.width - kColumnsPerLine * kCellWidth) / 2, (sheet.height - kLinesPerPage * kLineHeight) / 2,
                    kCellWidth, kLineHeight};
    selectGridFont(cr, font, kCellWidth, kLineHeight, false);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < kLinesPerPage; ++i) {
        // The index is not checked, so the page must hold all kLinesPerPage lines.
        const std::string& line = page.lines[static_cast<std::size_t>(i)];
        if (!line.empty()) showText(cr, grid, i, 0, cp437ToUtf8(line));
    }
}

void setScreenColour(cairo_t* cr, int dosColour) {
    // The mask keeps the index within 16 colours. Entries are read as 0xRRGGBB, and the top part
    // is not masked, so nothing may stand above the red byte.
    const std::uint32_t rgb = kScreenColours[static_cast<std::size_t>(dosColour & 15)];
    cairo_set_source_rgb(cr, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

int foregroundOf(const Cell& cell) { return cell.colour.foreground & 15; }   // blinking shown steady
// Three bits leave eight backgrounds: 12 is drawn as 4.
int backgroundOf(const Cell& cell) { return cell.colour.background & 7; }

// Calls draw(first column, count, colour) for each run of cells of one colour.
template <typename ColourOf, typename Draw>
void forEachRun(std::span<const Cell, kColumns> cells, ColourOf colourOf, Draw draw) {
    // The runs cover the row from left to right without gaps or overlap: colours 7 7 7 1 at its
    // start give draw(0, 3, 7), then a run from column 3.
    for (int first = 0; first < kColumns;) {
        int end = first + 1;
        while (end < kColumns && colourOf(cells[end]) == colourOf(cells[first])) ++end;
        draw(first, end - first, colourOf(cells[first]));
        first = end;
    }
}

void drawScreenRow(cairo_t* cr, const Grid& grid, const Screen& screen, int row) {
    const auto cells = screen.rowCells(row);
    // The whole row's backgrounds go first; painted run by run with the text, a later background
    // could cut off a glyph that reaches over its cell. Screen rows count from 1, grid rows from
    // 0.
    forEachRun(cells, backgroundOf, [&](int first, int count, int colour) {
        setScreenColour(cr, colour);
        cairo_rectangle(cr, grid.x(first), grid.y(row - 1), count * grid.cellWidth, grid.lineHeight);
        cairo_fill(cr);
    });
    forEachRun(cells, foregroundOf, [&](int first, int count, int colour) {
        std::string text;
        for (int k = first; k < first + count; ++k) appendUtf8(text, cp437ToUnicode(cells[k].character));
        // Blanks leave no ink, and their background is already painted.
        if (text.find_first_not_of(' ') == std::string::npos) return;
        setScreenColour(cr, colour);
        showText(cr, grid, row - 1, first, text);
    });
}

// One screen sheet on `cr`, on white, in points from the sheet's top left corner.
void drawScreenSheet(cairo_t* cr, cairo_font_face_t* font, const ScreenSheet& sheet) {
    using Layout = ScreenSheetLayout;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, Layout::kWidth, Layout::kHeight);
    cairo_fill(cr);
    // Glyphs are stretched to the full line here, unlike on printed sheets, so that frames have no
    // gaps between rows.
    selectGridFont(cr, font, Layout::kCellWidth, Layout::kCellHeight, true);
    const Grid caption{Layout::kMargin, Layout::kMargin, Layout::kCellWidth, Layout::kCellHeight};
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!sheet.caption.empty()) showText(cr, caption, 0, 0, cp437ToUtf8(sheet.caption));
    const Grid screen{Layout::kScreenLeft, Layout::kScreenTop, Layout::kCellWidth, Layout::kCellHeight};
    for (int row = 1; row <= kRows; ++row) drawScreenRow(cr, screen, sheet.screen, row);
}

// A PDF of `count` pages of one size, page k drawn by drawPage(cr, k).
template <typename DrawPage>
std::string pdfOf(SheetSize sheet, std::size_t count, DrawPage drawPage) {
    // Declared outside the block because the surface writes into it until it is finished; the
    // block releases the context, then the surface, before the bytes are returned.
    std::string bytes;
    {
        Owned<cairo_surface_t> surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, sheet.width, sheet.height));
        check(cairo_surface_status(surface.get()), "PDF");
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tov");
        Owned<cairo_t> cr(cairo_create(surface.get()));
        for (std::size_t k = 0; k < count; ++k) {
            drawPage(cr.get(), k);
            cairo_show_page(cr.get());
        }
        // An error sticks to the context and turns later drawing into nothing, so one check covers
        // all the pages.
        check(cairo_status(cr.get()), "PDF");
        // Finishing writes out the rest of the document, and a failure in that shows only in the
        // surface's status afterwards.
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()), "PDF");
    }
    return bytes;
}

// A PNG of `size` points on white at `dotsPerInch`, drawn by draw(cr) in points.
template <typename Draw>
std::string pngOf(SheetSize size, double dotsPerInch, Draw draw) {
    // At 96 dots to the inch the scale is 4/3, so a Letter sheet of 612 x 792 points becomes 816 x
    // 1056 pixels.
    const double scale = dotsPerInch / kPointsPerInch;
    Owned<cairo_surface_t> surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))));
    check(cairo_surface_status(surface.get()), "picture");
    Owned<cairo_t> cr(cairo_create(surface.get()));
    // A new RGB24 picture is black, so the white has to be painted before the sheet.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), scale, scale);
    draw(cr.get());
    check(cairo_status(cr.get()), "picture");
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes), "PNG");
    return bytes;
}

}  // namespace

PageRenderer::PageRenderer(PaperSize paper) : paper_(paper), fonts_(loadFontConfiguration()) {
    try {
        font_ = findFont(fonts_);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the configuration is released
        // here.
        FcConfigDestroy(fonts_);
        throw;
    }
}

PageRenderer::~PageRenderer() {
    // Released in the reverse order of making: the face came from a font of this configuration.
    cairo_font_face_destroy(font_);
    FcConfigDestroy(fonts_);
}

std::string PageRenderer::pdf(const std::vector<PrintedPage>& pages) const {
    const SheetSize sheet = sheetSize(paper_);
    return pdfOf(sheet, pages.size(), [&](cairo_t* cr, std::size_t k) { drawSheet(cr, font_, pages[k], sheet); });
}

std::string PageRenderer::png(const PrintedPage& page, double dotsPerInch) const {
    const SheetSize sheet = sheetSize(paper_);
    return pngOf(sheet, dotsPerInch, [&](cairo_t* cr) { drawSheet(cr, font_, page, sheet); });
}

std::string PageRenderer::pdf(const std::vector<ScreenSheet>& screens) const {
    // The page takes its size from the screen layout, 630 x 420 points, so the renderer's paper
    // plays no part.
    return pdfOf({ScreenSheetLayout::kWidth, ScreenSheetLayout::kHeight}, screens.size(),
                 [&](cairo_t* cr, std::size_t k) { drawScreenSheet(cr, font_, screens[k]); });
}

std::string PageRenderer::png(const std::vector<ScreenSheet>& screens, double dotsPerInch) const {
    if (screens.empty()) throw std::runtime_error("no screen to draw");
    // The heights add up: three screens give 630 x 1260 points.
    const SheetSize all{ScreenSheetLayout::kWidth, ScreenSheetLayout::kHeight * static_cast<double>(screens.size())};
    return pngOf(all, dotsPerInch, [&](cairo_t* cr) {
        for (const ScreenSheet& sheet : screens) {
            drawScreenSheet(cr, font_, sheet);
            // Moves the origin down one sheet, so each screen is drawn as if it stood alone at the
            // top.
            cairo_translate(cr, 0, ScreenSheetLayout::kHeight);
        }
    });
}

}  // namespace tov::console
