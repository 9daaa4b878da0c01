// The PDF printer on its own: code page 437 glyphs, paper sizes, one picture of a sheet, and the
// file written anew after every job.
#include <gtest/gtest.h>

#include <cstdlib>

#include "console/diskettes.hpp"
#include "console/dos_error.hpp"
#include "console/printer.hpp"
#include "pdf_reading.hpp"
#include "support/engine_harness.hpp"

namespace tov::pdf_test {
namespace {

using console::testing_support::dosErrorOf;
namespace dos = console::dos;

class PdfPrinter : public console::testing_support::Diskettes {
protected:
    std::filesystem::path pdf() const { return dir("program") / "out.pdf"; }

    void printJob(console::Printer& printer, const std::string& bytes) {
        printer.send(bytes);
        printer.endJob();
    }
};

// A small form of the kind a DOS program prints: a frame of box-drawing characters, accented
// names, shaded blocks and a table.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
const std::string kFormPage = "\xc9" + repeated("\xcd", 38) + "\xbb\r\n"
                              "\xba ZRU UNIVERSITY  APPLICATION 1995     \xba\r\n"
                              "\xc8" + repeated("\xcd", 38) + "\xbc\r\n"
                              "\r\n"
                              " LAST NAME  M\x90NDEZ   FIRST  Jos\x82    CITY  K\x94ln\r\n"
                              " \xdb\xdb\xdb\xdb\xb2\xb2\xb2\xb2\xb1\xb1\xb1\xb1\xb0\xb0\xb0\xb0\r\n"
                              "\xda" + repeated("\xc4", 6) + "\xc2" + repeated("\xc4", 6) + "\xbf\r\n"
                              "\xb3 MATH \xb3  3.70\xb3\r\n"
                              "\xc3" + repeated("\xc4", 6) + "\xc5" + repeated("\xc4", 6) + "\xb4\r\n"
                              "\xb3 ART  \xb3  4.00\xb3\r\n"
                              "\xc0" + repeated("\xc4", 6) + "\xc1" + repeated("\xc4", 6) + "\xd9\r\n"
                              "\f";

TEST_F(PdfPrinter, BoxDrawingAndAccentedCharactersComeOutAsTheirGlyphs) {
    auto printer = console::makePrinter(pdf().string());
    printJob(*printer, kFormPage);
    ASSERT_EQ(pdfInfo(pdf()).pages, 1);
    EXPECT_EQ(firstMissing({"╔" + repeated("═", 38) + "╗", "║ ZRU UNIVERSITY  APPLICATION 1995     ║",
                            "╚" + repeated("═", 38) + "╝", "LAST NAME  MÉNDEZ   FIRST  José    CITY  Köln",
                            "████▓▓▓▓▒▒▒▒░░░░", "┌──────┬──────┐", "│ MATH │  3.70│", "├──────┼──────┤",
                            "│ ART  │  4.00│", "└──────┴──────┘"},
                           pdfTextLines(pdf())),
              "");
}

// The picture of the form above, drawn by pdftoppm, against the one kept beside this test (made
// the same way and looked at; TOV_WRITE_REFERENCE_PICTURES=1 in the environment makes it anew): glyphs that went missing or moved off the grid change far more
// than the few edge pixels in which two versions of the rasteriser differ.
TEST_F(PdfPrinter, APageLooksLikeItsReferencePicture) {
    auto printer = console::makePrinter(pdf().string());
    printJob(*printer, kFormPage);
    const std::filesystem::path png = dir("program") / "form-page.png";
    renderPage(pdf(), 1, 50, png);
    const std::filesystem::path reference = testing::fixturePath("pdf_printing/fixtures/form-page.png");
    if (std::getenv("TOV_WRITE_REFERENCE_PICTURES"))
        std::filesystem::copy_file(png, reference, std::filesystem::copy_options::overwrite_existing);
    EXPECT_LT(differingShare(png, reference), 0.002) << "compare " << png << " with " << reference;
}

TEST_F(PdfPrinter, LetterOrA4WithTheSameGrid) {
    const struct {
        console::PaperSize paper;
        std::string size;
    } cases[] = {{console::PaperSize::Letter, "612 x 792 pts (letter)"}, {console::PaperSize::A4, "595.276 x 841.89 pts (A4)"}};
    for (const auto& paper : cases) {
        auto printer = console::makePrinter(pdf().string(), paper.paper);
        // A full sheet of 80 columns and 66 lines, numbered at both ends.
        std::string sheet;
        for (int line = 1; line <= 66; ++line) {
            const std::string number = std::to_string(100 + line).substr(1);
            sheet += number + std::string(76, '.') + number + "\r\n";
        }
        printJob(*printer, sheet + "\f");
        const PdfInfo info = pdfInfo(pdf());
        EXPECT_EQ(info.pages, 1) << paper.size;
        EXPECT_EQ(info.pageSize, paper.size);
        // Cells of a tenth of an inch, lines of a sixth, the grid centred on the sheet.
        const std::vector<PdfWord> words = pdfWords(pdf());
        ASSERT_EQ(words.size(), 66u) << paper.size;
        const double width = info.pageSize.find("A4") != std::string::npos ? 595.276 : 612;
        const double height = info.pageSize.find("A4") != std::string::npos ? 841.89 : 792;
        EXPECT_EQ(words.front().text, "01" + std::string(76, '.') + "01");
        EXPECT_NEAR(words.front().left, (width - 576) / 2, 0.01) << paper.size;
        EXPECT_NEAR(words.front().right, (width + 576) / 2, 0.1) << paper.size;
        EXPECT_EQ(words.back().text, "66" + std::string(76, '.') + "66");
        EXPECT_NEAR(words.back().top - words.front().top, 65 * 12, 0.01) << paper.size;
        EXPECT_NEAR((words.front().top + words.back().bottom) / 2, height / 2, 1.5) << paper.size;
    }
}

TEST_F(PdfPrinter, EveryJobRewritesTheFileWithEveryPageOfTheRun) {
    put("program", "out.pdf", "an earlier run's file");
    auto printer = console::makePrinter(pdf().string());
    printer->send("not yet a whole job\r\n");
    EXPECT_EQ(contents("program", "out.pdf"), "an earlier run's file");
    printer->send("\f");
    printer->endJob();
    EXPECT_EQ(pdfInfo(pdf()).pages, 1);
    printJob(*printer, "second job\r\n\fits second page\r\n\f");
    EXPECT_EQ(pdfInfo(pdf()).pages, 3);
    EXPECT_EQ(firstMissing({"not yet a whole job", "second job", "its second page"}, pdfTextLines(pdf())), "");
    EXPECT_EQ(entries("program"), 1u) << "no temporary file is left";

    // The next run starts a new document.
    auto nextRun = console::makePrinter(pdf().string());
    printJob(*nextRun, "next run\r\n\f");
    EXPECT_EQ(pdfInfo(pdf()).pages, 1);
}

TEST_F(PdfPrinter, AJobWithoutAFormFeedStillEndsItsPage) {
    auto printer = console::makePrinter(pdf().string());
    printJob(*printer, "no form feed\r\n");
    printJob(*printer, "\f");   // a form feed alone is a blank sheet
    EXPECT_EQ(pdfInfo(pdf()).pages, 2);
}

TEST_F(PdfPrinter, TheExtensionDecidesInAnyCase) {
    for (const char* name : {"OUT.PDF", "out.Pdf"}) {
        auto printer = console::makePrinter((dir("a1") / name).string());
        printJob(*printer, "x\r\n\f");
        EXPECT_EQ(contents("a1", name).substr(0, 5), "%PDF-") << name;
    }
    auto text = console::makePrinter((dir("a1") / "out.pdf.txt").string());
    printJob(*text, "x\r\n\f");
    EXPECT_EQ(contents("a1", "out.pdf.txt"), "x\r\n\f");
}

TEST_F(PdfPrinter, AFileThatCannotBeWrittenIsAPrinterErrorAndLeavesNoTrace) {
    auto printer = console::makePrinter((dir("nowhere") / "out.pdf").string());
    printer->send("x\r\n\f");
    EXPECT_EQ(dosErrorOf([&] { printer->endJob(); }), dos::DeviceFault);

    // A folder in the file's place: the document cannot replace it.
    std::filesystem::create_directory(pdf());
    auto blocked = console::makePrinter(pdf().string());
    blocked->send("x\r\n\f");
    EXPECT_EQ(dosErrorOf([&] { blocked->endJob(); }), dos::DeviceFault);
    EXPECT_EQ(entries("program"), 1u);
}

TEST_F(PdfPrinter, AScriptedFaultFailsTheSendLikeEveryPrinter) {
    auto printer = console::makePrinter(pdf().string());
    printer->failNext(dos::OutOfPaper);
    EXPECT_EQ(dosErrorOf([&] { printer->send("x"); }), dos::OutOfPaper);
    printJob(*printer, "y\r\n\f");
    EXPECT_EQ(firstMissing({"y"}, pdfTextLines(pdf())), "");
}

}  // namespace
}  // namespace tov::pdf_test
