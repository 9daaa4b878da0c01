// `tovdata preview --to pages.png / pages.pdf`: each screen in its colours on a sheet of its own,
// read back as a viewer would (the PNG through cairo, the PDF through the poppler tools).
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "console/cp437.hpp"
#include "console/page_renderer.hpp"
#include "pdf_reading.hpp"
#include "support/engine_harness.hpp"
#include "tools/preview/page_pictures.hpp"
#include "tools/preview/picture_formats.hpp"
#include "tools/preview/preview_command.hpp"

namespace tov::pdf_test {
namespace {

using Layout = console::ScreenSheetLayout;
constexpr double kDotsPerPoint = 96.0 / 72;   // the preview's pictures are at 96 dots to the inch

std::filesystem::path compiledSample(const std::string& name) {
    const std::filesystem::path dataSet = testing::buildPath("apps/" + name);
    return std::filesystem::exists(dataSet / "INFO") ? dataSet : std::filesystem::path{};
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& png)
        : surface_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}
    bool readable() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    std::uint32_t rgb(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        return *reinterpret_cast<const std::uint32_t*>(row + 4 * x) & 0xffffff;
    }
    // The dots of the cell at `row`, `column` (from 1) of the screen on sheet `sheet` (from 0).
    template <typename Visit>
    void forEachDot(int sheet, int row, int column, Visit visit) const {
        const int left = static_cast<int>((Layout::kScreenLeft + (column - 1) * Layout::kCellWidth) * kDotsPerPoint);
        const int top = static_cast<int>((sheet * Layout::kHeight + Layout::kScreenTop + (row - 1) * Layout::kCellHeight) *
                                         kDotsPerPoint);
        for (int y = top; y < top + static_cast<int>(Layout::kCellHeight * kDotsPerPoint); ++y)
            for (int x = left; x < left + static_cast<int>(Layout::kCellWidth * kDotsPerPoint); ++x) visit(rgb(x, y));
    }
    // The dot at the middle of a cell of the first sheet's screen.
    std::uint32_t centreOf(int row, int column) const {
        const int x = static_cast<int>((Layout::kScreenLeft + (column - 0.5) * Layout::kCellWidth) * kDotsPerPoint);
        const int y = static_cast<int>((Layout::kScreenTop + (row - 0.5) * Layout::kCellHeight) * kDotsPerPoint);
        return rgb(x, y);
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    return sum;
}

std::uint32_t rgbOf(int dosColour) { return console::kScreenColours[static_cast<std::size_t>(dosColour)]; }

class PreviewPictures : public ::testing::Test {
protected:
    void SetUp() override { folder_ = testing::makeTemporaryFolder("preview-pictures"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

// The one page of the QSU sample: the title in blue on light grey, the fields blue on cyan (the
// first, active one blinking on magenta), the rest light grey on black.
TEST_F(PreviewPictures, APngShowsEveryCellInItsColours) {
    const std::filesystem::path qsu = compiledSample("qsu");
    if (qsu.empty()) GTEST_SKIP() << "the QSU sample is not built";
    const auto pictures = preview::paintPages(qsu, {});
    ASSERT_EQ(pictures.size(), 1u);
    std::ostringstream terminal, errors;
    ASSERT_EQ(preview::previewCommand({qsu.string(), "--to", (folder_ / "pages.png").string()}, terminal, errors), 0)
        << errors.str();
    const Picture png(folder_ / "pages.png");
    ASSERT_TRUE(png.readable());
    EXPECT_EQ(png.width(), 840);   // 80 cells of 10 dots and a margin of 20 each side
    EXPECT_EQ(png.height(), 560);

    const console::Screen& screen = pictures[0].screen;
    const preview::FieldPlace firstName = pictures[0].fields[1];
    EXPECT_EQ(png.centreOf(firstName.row, firstName.column + 1), 0x00aaaau) << "an empty field is cyan";
    EXPECT_EQ(png.centreOf(20, 70), 0x000000u) << "the page is black";
    for (int row = 1; row <= console::kRows; ++row)
        for (int column = 1; column <= console::kColumns; ++column) {
            const console::Cell& cell = screen.cell(row, column);
            if (cell.character != ' ') continue;
            ASSERT_EQ(png.centreOf(row, column), rgbOf(cell.colour.background)) << row << "," << column;
        }
    // A letter of the title is drawn in the title's blue on its light grey.
    const std::string title = screen.rowText(4);
    const int q = static_cast<int>(title.find('Q')) + 1;
    ASSERT_EQ(screen.cell(4, q).colour, (console::Colour{1, 7}));
    int nearBlue = 0, grey = 0;
    png.forEachDot(0, 4, q, [&](std::uint32_t dot) {
        nearBlue += distance(dot, rgbOf(1)) < 60;
        grey += dot == rgbOf(7);
    });
    EXPECT_GT(nearBlue, 5);
    EXPECT_GT(grey, 50);
}

// Every page of the ZRU sample on a PDF page of its own, its text there in order under its caption.
TEST_F(PreviewPictures, APdfHasOnePageForEachScreen) {
    const std::filesystem::path zru = compiledSample("zru");
    if (zru.empty()) GTEST_SKIP() << "the sample application is not built";
    const auto pictures = preview::paintPages(zru, {});
    ASSERT_GT(pictures.size(), 10u);
    std::ostringstream terminal, errors;
    ASSERT_EQ(preview::previewCommand({zru.string(), "--to", (folder_ / "pages.pdf").string()}, terminal, errors), 0)
        << errors.str();
    EXPECT_EQ(pdfInfo(folder_ / "pages.pdf").pages, static_cast<int>(pictures.size()));
    for (const std::size_t k : {std::size_t{0}, pictures.size() - 1}) {
        std::vector<std::string> rows = {"page " + std::to_string(pictures[k].page)};
        for (int row = 1; row <= console::kRows; ++row) {
            std::string text = pictures[k].screen.rowText(row);
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.find_first_not_of(' ') != std::string::npos) rows.push_back(console::cp437ToUtf8(text));
        }
        EXPECT_EQ(firstMissing(rows, pdfTextLines(folder_ / "pages.pdf", static_cast<int>(k) + 1)), "") << "page " << k + 1;
    }

    // The PNG holds the same sheets one under another.
    std::ofstream(folder_ / "pages.png", std::ios::binary) << preview::pngPicture(pictures);
    const Picture png(folder_ / "pages.png");
    ASSERT_TRUE(png.readable());
    EXPECT_EQ(png.height(), 560 * static_cast<int>(pictures.size()));
}

}  // namespace
}  // namespace tov::pdf_test
