#pragma once
// Reading a PDF back as a reader of it would: its page count and paper, its text, and a
// page as a picture, through the poppler command-line tools.

#include <filesystem>
#include <string>
#include <vector>

namespace tov::pdf_test {

struct PdfInfo {
    int pages = 0;
    std::string pageSize;   // as pdfinfo says it, e.g. "612 x 792 pts (letter)"
};
PdfInfo pdfInfo(const std::filesystem::path& pdf);

// pdftotext -layout of one page (from 1), or of all (0), as lines without trailing blanks; pages
// are separated by a form feed at the start of the next page's first line.
std::vector<std::string> pdfTextLines(const std::filesystem::path& pdf, int page = 0);

// Each word of page 1 with its box in points from the top left corner (pdftotext -bbox).
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);

// Page `page` (from 1) rendered by pdftoppm in grey at `dotsPerInch`, written as PNG to `png`.
void renderPage(const std::filesystem::path& pdf, int page, int dotsPerInch, const std::filesystem::path& png);

// The share of pixels (0 to 1) whose grey differs by more than a quarter of the scale between
// two PNG pictures; 1 when their sizes differ or one cannot be read.
double differingShare(const std::filesystem::path& png, const std::filesystem::path& reference);

// The lines a line printer prints for `bytes` (CR LF line ends, form feeds), without trailing
// blanks and without the empty ones: what the text of the PDF must give back, in order. A line
// longer than the paper is wide goes on on the next line, as on paper.
std::vector<std::string> printedLines(const std::string& bytes);

// Every line of `wanted` is found in `lines` in order; the first that is not, or empty. The
// layout of pdftotext keeps the words of a line and their order but not always the width of
// the gaps between them (two blanks may come back as one or three), so runs of blanks compare
// as one; where the characters stand is what pdfWords and the pictures tell.
std::string firstMissing(const std::vector<std::string>& wanted, const std::vector<std::string>& lines);

}  // namespace tov::pdf_test
