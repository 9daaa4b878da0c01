// `tovdata preview`: the pages as the program itself paints them.
#include <gtest/gtest.h>

#include <sstream>

#include "dataset_fixture.hpp"
#include "support/engine_harness.hpp"
#include "tools/preview/page_pictures.hpp"
#include "tools/preview/picture_formats.hpp"
#include "tools/preview/preview_command.hpp"

namespace tov::datatool::testing {
namespace {

using namespace tov::testing;

// Where the two screens first differ, for the failure message.
std::string firstDifference(const console::Screen& expected, const console::Screen& actual) {
    // Scanning row by row reports the topmost difference, and the leftmost one within that row.
    for (int row = 1; row <= console::kRows; ++row)
        for (int column = 1; column <= console::kColumns; ++column)
            if (!(expected.cell(row, column) == actual.cell(row, column)))
                return "row " + std::to_string(row) + ", column " + std::to_string(column);
    // An empty text means that the screens are equal, which is what the tests expect.
    return "";
}

// The engine really runs here, and the screen left when its key script ends is the expected
// picture. The preview must match it cell for cell from the same program diskette.
TEST(Preview, SamplePageOneIsTheScreenTheApplicantFirstSees) {
    EngineHarness h(sampleSource("zru"), HarnessSetup{.onHost = true});   // the preview reads the host's folder
    h.press(keys::Esc);   // past the intro pages
    h.run();
    const auto pictures = preview::paintPages(h.programDiskette(), {.onlyPage = 1});
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(firstDifference(h.console().screen(), pictures[0].screen), "") << h.screenDump();
}

TEST(Preview, ExamplesAreTheScreenOfF5) {
    EngineHarness h(sampleSource("zru"), HarnessSetup{.onHost = true});   // the preview reads the host's folder
    h.press(keys::Esc);
    h.press(keys::F5);
    h.run();
    const auto pictures = preview::paintPages(h.programDiskette(), {.onlyPage = 1, .examples = true});
    ASSERT_EQ(pictures.size(), 1u);
    // Shows that F5 really brought up the examples before the two screens are compared.
    EXPECT_TRUE(h.screenShows("THESE ARE EXAMPLE ANSWERS")) << h.screenDump();
    EXPECT_EQ(firstDifference(h.console().screen(), pictures[0].screen), "") << h.screenDump();
}

// Runs the command as a user would, with a source folder and a target file. The file is read only
// after status 0, and a failure prints what the command wrote to its error stream.
TEST(Preview, EveryPageOfASourceFolderInOneHtmlPage) {
    ScratchDir out;
    std::ostringstream terminal, errors;
    ASSERT_EQ(preview::previewCommand({sampleSource("qsu").string(), "--to", (out / "pages.html").string()}, terminal,
                                      errors),
              0)
        << errors.str();
    const std::string html = readBytes(out / "pages.html");
    EXPECT_NE(html.find("QUAIL STATE UNIVERSITY"), std::string::npos);
    EXPECT_NE(html.find("title=\"field 13\""), std::string::npos);   // the save gate, the last field
    EXPECT_NE(html.find("#ffff55"), std::string::npos);              // the 16 colours
}

TEST(Preview, RefusesWhatItCannotShow) {
    ScratchDir out;
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // Status 2 is for an argument that cannot be read as a page number; a page that does not
    // exist, a missing folder and an output name ending in .txt give status 1.
    const std::vector<Case> cases = {
        {{sampleSource("qsu").string(), "--page", "2"}, 1},               // one page only
        {{sampleSource("qsu").string(), "--page", "x"}, 2},
        {{(out / "missing").string()}, 1},
        {{sampleSource("qsu").string(), "--to", (out / "pages.txt").string()}, 1},
    };
    for (const Case& c : cases) {
        // Fresh streams for each case, so that a message from an earlier case cannot satisfy the
        // check for error text.
        std::ostringstream terminal, errors;
        EXPECT_EQ(preview::previewCommand(c.arguments, terminal, errors), c.status) << c.arguments.back();
        EXPECT_FALSE(errors.str().empty()) << c.arguments.back();
    }
}

}  // namespace
}  // namespace tov::datatool::testing
