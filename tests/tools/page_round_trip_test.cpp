// A compiled page painted from its SCREEN and ENTRY records must give back the page as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"

namespace tov::datatool::testing {
namespace {

namespace fs = std::filesystem;

// Compiles source folders into a scratch data set, rebuilds each screen from the compiled records
// and compares it with the drawing it came from. The page table in STATS gives the record ranges
// of a page; the painter turns those SCREEN and ENTRY records into a grid, while the .page file is
// read a second time as plain text to supply the expected rows and colours. Both sides are paired
// by position, so the sorted page files must stand in the same order as the page table. The last
// test looks at the raw record bytes instead.
struct PageRecords {
    int firstLine, lastLine, firstField, lastField;
};

// An 80 x 25 screen of characters and colour codes, as the engine's painter fills it.
struct Grid {
    std::array<std::string, 26> text, colour;  // rows 1-25; index 0 unused
    Grid() {
        text.fill(std::string(80, ' '));
        colour.fill(std::string(80, ' '));
    }
    // Rows and columns count from 1. Text running past column 80 is cut off, and a later call
    // overwrites the cells of an earlier one.
    void put(int row, int column, const std::string& s, char code) {
        for (std::size_t i = 0; i < s.size() && column - 1 + i < 80; ++i) {
            text[row][column - 1 + i] = s[i];
            colour[row][column - 1 + i] = code;
        }
    }
};

// The start position counts from 1, as in a record layout: (record, 81, 2) reads the characters at
// index 80 and 81. A blank or non-numeric field makes stoi throw, which fails the test.
int number(const std::string& record, int from, int length) { return std::stoi(record.substr(from - 1, length)); }

// A CR LF at the very end adds no empty line, because the loop stops once start reaches the size.
std::vector<std::string> crLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        auto end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<PageRecords> pageTable(const fs::path& dataSet, const std::string& ext) {
    auto lines = crLfLines(readBytes(dataSet / ("STATS." + ext)));
    std::vector<PageRecords> pages;
    // The page and field counts come first, so the entry of page 1 is at index 2.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        PageRecords p{};
        char comma;
        std::istringstream(lines[i]) >> p.firstLine >> comma >> p.lastLine >> comma >> p.firstField >> comma >> p.lastField;
        pages.push_back(p);
    }
    return pages;
}

Grid paint(const fs::path& dataSet, const std::string& ext, const PageRecords& page) {
    std::string screen = readBytes(dataSet / ("SCREEN." + ext)), entry = readBytes(dataSet / ("ENTRY." + ext));
    Grid grid;
    char current = '1';
    for (int l = page.firstLine; l <= page.lastLine; ++l) {
        std::string record = screen.substr(static_cast<std::size_t>(l) * 87, 87);
        // A record without a colour digit from 1 to 6 keeps the colour of the record before it; a
        // page starts with colour 1.
        if (record[79] >= '1' && record[79] <= '6') current = record[79];
        grid.put(number(record, 81, 2), number(record, 83, 2), record.substr(0, number(record, 85, 2)), current);
    }
    // Fields go on after the text, so their brackets win where both touch a cell. The code F is no
    // colour digit and lets the comparison recognise field cells. A length of 3 takes five cells,
    // brackets included.
    for (int f = page.firstField; f <= page.lastField; ++f) {
        std::string record = entry.substr(static_cast<std::size_t>(f) * 32, 32);
        int length = number(record, 5, 2);
        grid.put(number(record, 1, 2), number(record, 3, 2), "[" + std::string(length, '_') + "]", 'F');
    }
    return grid;
}

struct Drawing {
    std::vector<std::string> screen, mask;
    char defaultColour = '1';
};

Drawing drawingOf(const fs::path& pageFile) {
    std::istringstream in(readBytes(pageFile));
    Drawing drawing;
    std::string line, section;
    while (std::getline(in, line)) {
        // getline stops at LF only; a CR left behind would be taken for the colour code below or
        // counted as a drawn character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("colour ", 0) == 0) drawing.defaultColour = line.back();
        if (!line.empty() && line[0] == '@') { section = line; continue; }
        if (section == "@screen") drawing.screen.push_back(line);
        if (section == "@colours") drawing.mask.push_back(line);
    }
    return drawing;
}

std::vector<fs::path> pageFiles(const fs::path& source) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().extension() == ".page") files.push_back(entry.path());
    // A directory is listed in no fixed order, and the caller needs file p to belong to page p.
    std::sort(files.begin(), files.end());
    return files;
}

void expectPagesRoundTrip(const fs::path& source, const std::string& ext) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(source, out.path()).empty());
    auto pages = pageTable(out.path(), ext);
    auto files = pageFiles(source);
    ASSERT_EQ(pages.size(), files.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Grid grid = paint(out.path(), ext, pages[p]);
        Drawing drawing = drawingOf(files[p]);
        // The first line under @screen is row 4 of the screen; rows 1 to 3 are not compared.
        for (int row = 4; row <= 25; ++row) {
            std::size_t k = static_cast<std::size_t>(row - 4);
            std::string drawn = k < drawing.screen.size() ? drawing.screen[k] : "";
            drawn.resize(80, ' ');
            EXPECT_EQ(grid.text[row], drawn) << files[p].filename() << " row " << row;
            std::string mask = k < drawing.mask.size() ? drawing.mask[k] : "";
            for (int c = 0; c < 80; ++c) {
                // A blank in the mask, or a mask that is too short or absent, stands for the
                // page's default colour.
                char expected = c < static_cast<int>(mask.size()) && mask[c] != ' ' ? mask[c] : drawing.defaultColour;
                // Colour is compared only where text was drawn: blanks and field cells are left
                // out.
                bool isText = drawn[c] != ' ' && grid.colour[row][c] != 'F';
                if (!isText) continue;
                EXPECT_EQ(grid.colour[row][c], expected) << files[p].filename() << " row " << row << " column " << c + 1;
            }
        }
    }
}

TEST(PageRoundTrip, FixturePagesPaintAsDrawn) { expectPagesRoundTrip(miniSource(), "TST"); }

TEST(PageRoundTrip, EverySamplePagePaintsAsDrawn) { expectPagesRoundTrip(sampleSource("zru"), "ZRU"); }

TEST(PageRoundTrip, LongColouredRunIsSplitIntoRecordsOf79) {
    ScratchDir source, out;
    copyFolder(miniSource(), source.path());
    std::string page = "@screen\n" + std::string(80, 'X') + "\n [_]\n@colours\n" + std::string(80, '4') +
                       "\n@fields\nONLY@1 51 - - - 0 00 999 1\n";
    fs::remove(source / "2-more.page");
    writeBytes(source / "1-names.page", page);
    writeBytes(source / "info.txt", "extension TST\nname-fields 1 1\n");
    writeBytes(source / "1.print", "@choice All\nEND FILE\n");
    ASSERT_TRUE(compileDataSet(source.path(), out.path()).empty());
    std::string screen = readBytes(out / "SCREEN.TST");
    // Record 0, the run of 79 and the one character left over. The row with only a field adds no
    // record, since fields are kept in ENTRY.
    ASSERT_EQ(screen.size(), 3u * 87);
    EXPECT_EQ(screen.substr(87 + 79, 8), "4040179 ");  // colour 4, row 4, column 1, 79 characters
    // Colour 4, row 4, column 80, 1 character: the rest of the run continues where the first
    // record stopped.
    EXPECT_EQ(screen.substr(2 * 87 + 79, 8), "4048001 ");
}

}  // namespace
}  // namespace tov::datatool::testing
