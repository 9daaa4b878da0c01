/*
 * Runs pdfinfo, pdftotext and pdftoppm through one shell helper, output(), which throws when a
 * tool fails, and turns what they print into structs and lines. pdftoppm writes its picture to
 * disk instead, and differingShare compares such a picture with another pixel by pixel through
 * cairo. For text, printedLines works out from printer bytes what the paper shows, and
 * firstMissing looks for those lines among the ones pdfTextLines read back.
 */
#include "pdf_reading.hpp"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "console/cp437.hpp"
#include "console/paper.hpp"

namespace tov::pdf_test {

namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The standard output of a shell command that must succeed.
std::string output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    // Only pclose tells the exit status, also for a tool the shell could not find, since popen
    // itself succeeds then. release() comes first, or the deleter would close the pipe a second
    // time.
    if (pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
    return text;
}

std::string withoutTrailingBlanks(std::string line) {
    // On a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line goes.
    line.erase(line.find_last_not_of(" \r") + 1);
    return line;
}

// The words of a line, one blank between them.
std::string words(const std::string& line) {
    // >> skips a form feed too, so "\fits second page" compares as "its second page".
    std::istringstream in(line);
    std::string joined;
    for (std::string word; in >> word;) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

}  // namespace

PdfInfo pdfInfo(const std::filesystem::path& pdf) {
    const std::string text = output("pdfinfo " + quoted(pdf));
    PdfInfo info;
    std::smatch match;
    if (std::regex_search(text, match, std::regex("Pages: +([0-9]+)"))) info.pages = std::stoi(match[1]);
    if (std::regex_search(text, match, std::regex("Page size: +([^\n]*)"))) info.pageSize = match[1];
    return info;
}

std::vector<std::string> pdfTextLines(const std::filesystem::path& pdf, int page) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    std::istringstream text(output("pdftotext -layout -enc UTF-8" + pages + " " + quoted(pdf) + " -"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(withoutTrailingBlanks(line));
    return lines;
}

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
    const std::string page = output("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
    static const std::regex word(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    std::vector<PdfWord> found;
    // The text is group 5 but comes first in PdfWord. The iterator points into page, which must
    // therefore outlive the loop.
    for (std::sregex_iterator m(page.begin(), page.end(), word), end; m != end; ++m)
        found.push_back({(*m)[5], std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
    return found;
}

void renderPage(const std::filesystem::path& pdf, int page, int dotsPerInch, const std::filesystem::path& png) {
    // pdftoppm adds ".png" itself, so form-page.png is passed as form-page; -singlefile keeps a
    // page number out of the name.
    const std::filesystem::path stem = png.parent_path() / png.stem();
    output("pdftoppm -gray -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r " +
           std::to_string(dotsPerInch) + " " + quoted(pdf) + " " + quoted(stem));
}

double differingShare(const std::filesystem::path& png, const std::filesystem::path& reference) {
    using Picture = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
    Picture a(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    Picture b(cairo_image_surface_create_from_png(reference.c_str()), cairo_surface_destroy);
    // For a file it cannot read cairo returns a surface in an error state, not a null pointer.
    if (cairo_surface_status(a.get()) || cairo_surface_status(b.get())) return 1;
    const int width = cairo_image_surface_get_width(a.get());
    const int height = cairo_image_surface_get_height(a.get());
    if (width != cairo_image_surface_get_width(b.get()) || height != cairo_image_surface_get_height(b.get())) return 1;
    if (cairo_image_surface_get_format(a.get()) != cairo_image_surface_get_format(b.get())) return 1;
    // Of a four-byte pixel only the first byte is compared: blue on a little-endian machine, which
    // in a grey picture equals red and green.
    const int bytesPerPixel = cairo_image_surface_get_format(a.get()) == CAIRO_FORMAT_A8 ? 1 : 4;
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* rowA = cairo_image_surface_get_data(a.get()) + y * cairo_image_surface_get_stride(a.get());
        const unsigned char* rowB = cairo_image_surface_get_data(b.get()) + y * cairo_image_surface_get_stride(b.get());
        for (int x = 0; x < width; ++x)
            if (std::abs(rowA[x * bytesPerPixel] - rowB[x * bytesPerPixel]) > 64) ++differing;
    }
    // A letter sheet at 50 dots to the inch has 425 x 550 = 233750 pixels, so a share of 0.002 is
    // about 467 of them.
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

std::vector<std::string> printedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    auto endLine = [&] {
        // The cut is made before the conversion because a column is one byte in code page 437 but
        // up to three in UTF-8.
        for (std::size_t from = 0; from < line.size(); from += console::kColumnsPerLine) {
            const std::string part = line.substr(from, console::kColumnsPerLine);
            if (!words(part).empty()) lines.push_back(console::cp437ToUtf8(withoutTrailingBlanks(part)));
        }
        line.clear();
    };
    for (const char c : bytes) {
        if (c == '\n' || c == '\f') endLine();
        else if (c != '\r') line += c;
    }
    // Takes in a last line without a line end; after a final LF or form feed the line is empty and
    // adds nothing.
    endLine();
    return lines;
}

std::string firstMissing(const std::vector<std::string>& wanted, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    // The search never goes back and uses up each line it matches: wanted {a, b} in lines {b, a}
    // finds a at index 1 and then reports b.
    for (const std::string& line : wanted) {
        while (at < lines.size() && words(lines[at]) != words(line)) ++at;
        if (at == lines.size()) return line;
        ++at;
    }
    return {};
}

}  // namespace tov::pdf_test
