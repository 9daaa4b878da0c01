// What the two programs print, on the PDF printer: the application's "All of the above" and an
// essay of several sheets. The text printer's bytes are the paper: the PDF must have a page for
// every form feed in them and give back every line on its page.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/diskettes.hpp"
#include "console/printer.hpp"
#include "essay/essay_desk.hpp"
#include "pdf_reading.hpp"
#include "support/engine_harness.hpp"

namespace tov::pdf_test {
namespace {

// The bytes as sheets: what comes before each form feed.
std::vector<std::string> sheetsOf(const std::string& bytes) {
    std::vector<std::string> sheets;
    std::size_t from = 0;
    for (std::size_t feed; (feed = bytes.find('\f', from)) != std::string::npos; from = feed + 1)
        sheets.push_back(bytes.substr(from, feed - from));
    if (from < bytes.size()) sheets.push_back(bytes.substr(from));
    return sheets;
}

class ProgramPrints : public console::testing_support::Diskettes {
protected:
    std::filesystem::path pdf() const { return dir("program") / "printed.pdf"; }

    // The job again on the PDF printer, then the PDF read back sheet by sheet.
    void expectOnePagePerSheet(const std::string& printed) {
        auto printer = console::makePrinter(pdf().string());
        printer->send(printed);
        printer->endJob();
        const std::vector<std::string> sheets = sheetsOf(printed);
        ASSERT_EQ(pdfInfo(pdf()).pages, std::count(printed.begin(), printed.end(), '\f'));
        ASSERT_EQ(sheets.size(), static_cast<std::size_t>(pdfInfo(pdf()).pages));
        for (std::size_t i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(firstMissing(printedLines(sheets[i]), pdfTextLines(pdf(), static_cast<int>(i) + 1)), "")
                << "on page " << i + 1;
    }
};

TEST_F(ProgramPrints, TheSampleApplicationAllOfTheAbove) {
    if (testing::sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
    testing::EngineHarness h{testing::CompiledDataSet{testing::sampleDataSet()}};
    std::string saved;
    for (int i = 1; i <= 396; ++i) {
        const std::string answer = i == 2 ? "M\x90NDEZ" : i == 3 ? "Jos\x82" : std::string(1, static_cast<char>('A' + i % 26));
        saved += answer + "\r\n";
    }
    testing::writeFile(h.driveA(), "APP95.ZRU", saved);
    h.press(testing::keys::Esc);   // the intro
    h.press(testing::keys::F4);
    h.type("5");                   // "All of the above"
    h.press(testing::keys::Enter);
    h.press(console::characterKey(' '));
    ASSERT_EQ(h.run(), testing::EngineHarness::Ending::ScriptEnded) << h.screenDump();
    ASSERT_NE(h.printed().find("M\x90NDEZ"), std::string::npos);

    expectOnePagePerSheet(h.printed());
    EXPECT_GE(pdfInfo(pdf()).pages, 4);
    EXPECT_EQ(firstMissing({"LAST NAME MÉNDEZ FIRST José"}, pdfTextLines(pdf(), 1)), "");
}

TEST_F(ProgramPrints, AnEssayOfThreeSheets) {
    essay_test::EssayDesk desk;
    desk.pastInstructions();
    // 120 short paragraphs (54 lines to a sheet: three sheets), one of them long enough to be
    // broken, one a word too long for a line, and accented letters.
    for (int i = 1; i <= 120; ++i) {
        std::string paragraph = "Paragraph " + std::to_string(i) + ": caf\x82 cr\x8ame br\x96l\x82" "e";
        if (i == 7) paragraph += std::string(" and so on") + std::string(12, '.') + " more words to fill a line of sixty";
        if (i == 9) paragraph = std::string(70, 'W');
        desk.script.type(paragraph);
        if (i < 120) desk.script.key(console::characterKey('\r'));
    }
    desk.script.key(console::extendedKey(console::scan::F4));
    desk.run();
    const std::string printed = desk.printer().bytes();
    ASSERT_EQ(std::count(printed.begin(), printed.end(), '\f'), 3);

    expectOnePagePerSheet(printed);
    EXPECT_EQ(firstMissing({"Paragraph 1: café crème brûlée", std::string(60, 'W'), std::string(9, 'W')},
                           pdfTextLines(pdf(), 1)),
              "");
    EXPECT_EQ(firstMissing({"Paragraph 120: café crème brûlée"}, pdfTextLines(pdf(), 3)), "");
}

}  // namespace
}  // namespace tov::pdf_test
