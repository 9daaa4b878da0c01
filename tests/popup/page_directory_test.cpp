// F3 on the list fixture's twelve pages.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

using console::characterKey;
using console::Key;

class PageDirectoryTest : public ::testing::Test {
protected:
    PageDirectoryTest() : h(fixturePath("popup/fixtures/lists")) { h.run(); }

    void runAt(int page, int field, const std::vector<Key>& keys) {
        for (const Key& key : keys) h.press(key);
        h.engine().currentPage = page;
        h.engine().currentField = field;
        h.runFrom(Step::EnterPage);
    }
    std::string line(int row) { return h.text(row, 16, 52); }
    bool highlighted(int row) { return h.colourAt(row, 16) == h.paletteColour(spareColour); }

    EngineHarness h;
};

std::string padded(std::string text) {
    text.resize(52, ' ');
    return text;
}

// Twelve pages: a window of twelve lines on rows 6 to 17, frames on rows 5 and 18.
TEST_F(PageDirectoryTest, ListsThePagesWithTheirNumbersAligned) {
    runAt(5, 91, {keys::F3});
    EXPECT_EQ(line(6), padded("  1 ...... Personal data")) << h.screenDump();
    EXPECT_EQ(line(12), padded("  7 ...... Page seven"));
    EXPECT_EQ(line(17), padded(" 12 ...... Page twelve"));
    EXPECT_TRUE(highlighted(10));
    EXPECT_FALSE(highlighted(6));
    for (int row : {5, 18}) {
        EXPECT_EQ(h.text(row, 14, 56), std::string(56, ' '));
        EXPECT_EQ(h.colourAt(row, 14), h.paletteColour(editLineColour));
        EXPECT_EQ(h.colourAt(row, 69), h.paletteColour(editLineColour));
    }
    EXPECT_NE(h.colourAt(19, 14), h.paletteColour(editLineColour));
}

// The terminal's cursor stands on the highlighted line, where a screen reader reads it.
TEST_F(PageDirectoryTest, TheCursorFollowsTheHighlight) {
    runAt(5, 91, {keys::F3, keys::Down, keys::Down});
    EXPECT_TRUE(highlighted(12)) << h.screenDump();
    EXPECT_EQ(h.console().screen().cursorRow(), 12);
    EXPECT_EQ(h.console().screen().cursorColumn(), 16);
}

// In the monochrome palette the highlight's colour is the other lines' colour: the highlighted
// line takes the normal colour, so that it stands out.
TEST_F(PageDirectoryTest, TheHighlightShowsInMonochrome) {
    h.press(keys::ctrl('U'));
    runAt(5, 91, {keys::F3});
    ASSERT_EQ(h.engine().colourMode, 0);
    EXPECT_EQ(h.colourAt(10, 16), h.paletteColour(normalColour)) << h.screenDump();
    EXPECT_EQ(h.colourAt(6, 16), h.paletteColour(fieldColour));
    EXPECT_NE(h.colourAt(10, 16), h.colourAt(6, 16));
}

TEST_F(PageDirectoryTest, EnterShowsTheChosenPageAtItsFirstField) {
    runAt(2, 35, {keys::F3, characterKey('9'), keys::Enter});
    EXPECT_EQ(h.engine().currentPage, 9);
    EXPECT_EQ(h.engine().currentField, 119);
    EXPECT_TRUE(h.screenShows("PAGE NINE")) << h.screenDump();
    EXPECT_FALSE(h.screenShows("......"));
}

TEST_F(PageDirectoryTest, EscAndF1StayWhereTheApplicantWas) {
    for (const Key& key : {keys::Esc, keys::F1, characterKey(';')}) {
        runAt(2, 35, {keys::F3, keys::Down, keys::Down, key});
        EXPECT_EQ(h.engine().currentPage, 2);
        EXPECT_EQ(h.engine().currentField, 35);
        EXPECT_TRUE(h.screenShows("PAGE TWO")) << h.screenDump();
        EXPECT_FALSE(h.screenShows("......"));
    }
}

TEST_F(PageDirectoryTest, WaitsForKeysWithoutLosingOne) {
    h.press(keys::F3);
    h.pause(3.0);
    h.press(keys::End);
    h.pause(1.0);
    runAt(1, 1, {keys::Enter});
    EXPECT_EQ(h.engine().currentPage, 12);
    EXPECT_EQ(h.engine().currentField, 123);
}

// A BROWSE file that is missing or has fewer lines than pages goes to the error recovery.
TEST_F(PageDirectoryTest, BrokenBrowseFileIsAFileError) {
    struct Case { bool missing; std::string message; };
    for (const Case& c : {Case{false, "A DISK ERROR OCCURRED"}, Case{true, "NO SAVED APPLICATION FOUND"}}) {
        if (c.missing) removeFile(h.programDiskette(), "BROWSE.TST");
        else writeFile(h.programDiskette(), "BROWSE.TST", "One\r\nTwo\r\nThree\r\n");
        runAt(2, 35, {keys::F3});
        EXPECT_EQ(h.text(2, 1, static_cast<int>(c.message.size())), c.message) << h.screenDump();
        EXPECT_FALSE(h.screenShows("......"));
    }
}

}  // namespace
}  // namespace tov::testing
