// Printer bytes on paper: line ends, form feeds, the carriage, the edges of the sheet.
#include "console/paper_feed.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tov::console {
namespace {

// The printed lines of every sheet, each sheet cut after its last printed line.
std::vector<std::vector<std::string>> sheets(std::string_view bytes, bool endOfJob = true) {
    // The bytes go in with one feed. Without endOfJob, the result holds just the sheets that the
    // bytes themselves have completed.
    PaperFeed paper;
    paper.feed(bytes);
    if (endOfJob) paper.finishPage();
    std::vector<std::vector<std::string>> result;
    for (const PrintedPage& page : paper.pages()) {
        // A page comes with all its lines, the empty ones included, so its length does not tell
        // how much was printed. The empty tail is cut from a copy, which lets the tables list
        // printed lines and the blank ones between them.
        EXPECT_EQ(page.lines.size(), static_cast<std::size_t>(kLinesPerPage));
        std::vector<std::string> lines = page.lines;
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        result.push_back(lines);
    }
    return result;
}

using Sheets = std::vector<std::vector<std::string>>;

TEST(PaperFeed, LineEndsAndTheCarriage) {
    // Each case ends in a form feed, which completes its sheet. A tab after "a" goes on at the
    // ninth column, leaving seven blanks before "b". The case with control characters gives its
    // length, 10, because the text holds a zero byte that would otherwise end it.
    const struct {
        const char* what;
        std::string bytes;
        Sheets expected;
    } cases[] = {
        {"CR LF ends a line", "one\r\ntwo\r\n\f", {{"one", "two"}}},
        {"a bare LF also starts the next line at column 1", "one\ntwo\n\f", {{"one", "two"}}},
        {"a bare CR returns over the same line", "one\rX\r\n\f", {{"Xne"}}},
        {"a blank printed over a character erases nothing", "abc\r   d\r\n\f", {{"abcd"}}},
        {"CR CR LF, as the essay ends a cut line, is one line end", "cut\r\r\n\rrest\r\n\f", {{"cut", "rest"}}},
        {"blank lines keep their place", "a\r\n\r\n\r\nb\r\n\f", {{"a", "", "", "b"}}},
        {"a tab moves to the next multiple of eight", "a\tb\r\n\f", {{"a       b"}}},
        {"backspace steps back one column", "a\bb_\r\n\f", {{"b_"}}},
        {"other control characters are not printed", std::string("a\x1b\x01\x7f" "b\0c\r\n\f", 10), {{"abc"}}},
        {"code page 437 bytes are kept as they are", "\xda\xc4\xbf \x82\r\n\f", {{"\xda\xc4\xbf \x82"}}},
        {"trailing blanks are not kept", "ab   \r\n\f", {{"ab"}}},
    };
    // The expectation prints the case's description, since all cases share one test.
    for (const auto& c : cases) EXPECT_EQ(sheets(c.bytes), c.expected) << c.what;
}

TEST(PaperFeed, FormFeedsAndTheEdgesOfTheSheet) {
    std::string fullSheet;
    // 66 lines fill one sheet exactly, so the cases below can add one more thing at its edge.
    for (int i = 1; i <= 66; ++i) fullSheet += "line " + std::to_string(i) + "\r\n";
    std::vector<std::string> fullLines;
    for (int i = 1; i <= 66; ++i) fullLines.push_back("line " + std::to_string(i));

    // The edges act late. 80 characters stay on one line, and it takes the 81st to start the next,
    // so 85 become 80 and 5. After a full sheet a form feed adds no blank one, while on a fresh
    // sheet it does. At the end of a job, a sheet counts once the paper has moved or something was
    // printed; a lone CR does neither.
    const struct {
        const char* what;
        std::string bytes;
        Sheets expected;
    } cases[] = {
        {"a form feed ejects the sheet", "a\r\n\fb\r\n\f", {{"a"}, {"b"}}},
        {"a form feed on a fresh sheet gives a blank one", "\f\f", {{}, {}}},
        {"after a form feed CR LF moves down the new sheet", "a\f\r\nb\r\n\f", {{"a"}, {"", "b"}}},
        {"a job that ends without a form feed ends its sheet", "a\r\n", {{"a"}}},
        {"nothing printed, no sheet", "", {}},
        {"a CR alone moves no paper", "\r", {}},
        {"the 67th line is the first of the next sheet", fullSheet + "next\r\n\f", {fullLines, {"next"}}},
        {"a form feed right after a full sheet gives no blank one", fullSheet + "\f", {fullLines}},
        {"a character past column 80 goes on at the next line", std::string(85, 'x') + "\r\n\f",
         {{std::string(80, 'x'), "xxxxx"}}},
        {"80 characters fill a line without starting the next", std::string(80, 'x') + "\r\n\f",
         {{std::string(80, 'x')}}},
    };
    for (const auto& c : cases) EXPECT_EQ(sheets(c.bytes), c.expected) << c.what;
}

TEST(PaperFeed, AnUnfinishedSheetStaysInThePrinterUntilTheJobEnds) {
    // No form feed and no end of job, so there is no finished sheet to hand out.
    EXPECT_EQ(sheets("a\r\n", false), Sheets{});
    PaperFeed paper;
    paper.feed("one ");
    // The line goes on where the first feed stopped: the paper keeps its column between calls. The
    // form feed completes sheet one, and "next" waits on the second until finishPage.
    paper.feed("line\r\n\fnext");
    EXPECT_EQ(paper.pages().size(), 1u);
    paper.finishPage();
    ASSERT_EQ(paper.pages().size(), 2u);
    EXPECT_EQ(paper.pages()[0].lines[0], "one line");
    EXPECT_EQ(paper.pages()[1].lines[0], "next");
}

}  // namespace
}  // namespace tov::console
