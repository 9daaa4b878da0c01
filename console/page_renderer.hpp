#pragma once

#include <string>
#include <vector>

#include "console/paper.hpp"
#include "console/screen.hpp"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcConfig FcConfig;

namespace tov::console {

// A screen of the text display as a sheet of its own: its 80 x 25 cells in their colours
// (blinking shown steady) under a caption line (none when the caption is empty).
struct ScreenSheet {
    std::string caption;
    Screen screen;
};

// Where a screen sheet puts things, in points from its top left corner: a margin of one
// cell's height all round, the caption on the first line inside it, then the screen. At 96
// dots to the inch a cell is 10 x 20 dots.
struct ScreenSheetLayout {
    static constexpr double kCellWidth = 7.5;
    static constexpr double kCellHeight = 15;
    static constexpr double kMargin = kCellHeight;
    static constexpr double kScreenLeft = kMargin;
    static constexpr double kScreenTop = kMargin + kCellHeight;
    static constexpr double kWidth = kColumns * kCellWidth + 2 * kMargin;
    static constexpr double kHeight = kScreenTop + kRows * kCellHeight + kMargin;
};

// Printed sheets and screens as a PDF document or as a picture, drawn with cairo in DejaVu
// Sans Mono (found through fontconfig), which holds every glyph of code page 437. The font is
// looked up once, when the renderer is made, in a fontconfig configuration of the renderer's
// own (the library's shared one is never released). Failures raise std::runtime_error.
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

    // The bytes of a PDF file with one page of ScreenSheetLayout's size for each screen.
    std::string pdf(const std::vector<ScreenSheet>& screens) const;
    // The bytes of one PNG picture of the screens' sheets one under another, at `dotsPerInch`.
    std::string png(const std::vector<ScreenSheet>& screens, double dotsPerInch) const;

private:
    PaperSize paper_;
    FcConfig* fonts_ = nullptr;
    cairo_font_face_t* font_ = nullptr;
};

}  // namespace tov::console
