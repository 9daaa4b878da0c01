// The pick lists and the page directory of the sample application ZRU.
#include <gtest/gtest.h>

#include <optional>

#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

using console::characterKey;
using console::Key;

// Drives the sample application through the engine harness. Each test places the engine on a page
// and field, feeds it keys and then reads the screen or the stored answers.
class SampleListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so `h` stays empty and gtest does not run the test body
        // that would dereference it.
        if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application has not been built";
        h.emplace(CompiledDataSet{sampleDataSet()});
        h->run();   // start-up, until the intro waits for its first key
    }

    // The keys are queued before the engine starts. Entering the page again starts the popup
    // afresh, but runs in one test share an engine, so answers stored by an earlier run remain.
    void runAt(int page, int field, const std::vector<Key>& keys) {
        for (const Key& key : keys) h->press(key);
        h->engine().currentPage = page;
        h->engine().currentField = field;
        h->engine().entryMode = EntryMode::Normal;
        h->runFrom(Step::EnterPage);
    }
    bool highlighted(int row, int column) { return h->colourAt(row, column) == h->paletteColour(spareColour); }
    const std::string& answer(int field) { return h->engine().answers[field]; }

    std::optional<EngineHarness> h;
};

const Key kEnter = keys::Enter;

// HOME_COUNTRY, field 15 on row 7: 74 countries below it, 14 lines on rows 9 to 22, the line
// text (code, name) from column 24.
constexpr int kFirstLine = 9, kLastLine = 22, kText = 24;

TEST_F(SampleListsTest, CountryListOpensByItselfAndLettersJump) {
    runAt(2, 15, {});
    EXPECT_NE(h->row(1).find("        COUNTRY        "), std::string::npos) << h->screenDump();
    EXPECT_EQ(h->text(kFirstLine, kText, 13), "AR  ARGENTINA");
    EXPECT_TRUE(highlighted(kFirstLine, kText));

    runAt(2, 15, {characterKey('u')});
    // The last 14 of the 74 entries are 61 to 74, on rows 9 to 22. UA stands on row 17, so it is
    // entry 61 + 8 = 69; the window is already at its end and cannot put UA on the first line.
    EXPECT_EQ(h->text(17, kText, 11), "UA  UKRAINE") << h->screenDump();
    EXPECT_TRUE(highlighted(17, kText));
    EXPECT_EQ(h->text(kLastLine, kText, 16), "ZA  SOUTH AFRICA");
}

TEST_F(SampleListsTest, PgDnEndAndHomeBehaveAsSpecified) {
    // Fourteen steps down from entry 1 reach entry 15, one more than the window holds, so the list
    // has scrolled by one line.
    runAt(2, 15, std::vector<Key>(14, keys::Down));   // the highlight on entry 15, the last line
    const std::string entry15 = h->text(kLastLine, kText, 34);
    EXPECT_TRUE(highlighted(kLastLine, kText));

    // This run starts at entry 1 again, and a page of 14 lines brings entry 1 + 14 = 15 to the
    // top.
    runAt(2, 15, {keys::PgDn});
    EXPECT_EQ(h->text(kFirstLine, kText, 34), entry15) << h->screenDump();
    EXPECT_TRUE(highlighted(kFirstLine, kText));

    runAt(2, 15, {keys::End});
    EXPECT_EQ(h->text(kLastLine, kText, 16), "ZA  SOUTH AFRICA") << h->screenDump();
    EXPECT_TRUE(highlighted(kLastLine, kText));

    runAt(2, 15, {keys::End, keys::Home});
    EXPECT_EQ(h->text(kFirstLine, kText, 13), "AR  ARGENTINA");
    EXPECT_TRUE(highlighted(kFirstLine, kText));
}

TEST_F(SampleListsTest, EnterStoresTheCodeAndMovesPastTheStatesOutsideTheUs) {
    // U jumps to UA, and Down moves on to US.
    runAt(2, 15, {characterKey('U'), keys::Down, kEnter});
    EXPECT_EQ(answer(15), "US");
    EXPECT_EQ(h->engine().currentField, 16);
    EXPECT_EQ(h->text(7, 16, 2), "US") << h->screenDump();

    // The answer US is still stored from the run above. Choosing AR lands on field 18, passing
    // over 16 and 17.
    runAt(2, 15, {keys::F2, characterKey('A'), kEnter});
    EXPECT_EQ(answer(15), "AR");
    EXPECT_EQ(h->engine().currentField, 18);
}

TEST_F(SampleListsTest, HighSchoolListOfMoreThan8000EntriesStoresCutNameAndTown) {
    // One choice fills three fields: 105 gets six characters, 106 at most 27, and 107 a text
    // ending in the state. Entry then goes on at 108.
    runAt(9, 105, {keys::End, kEnter});
    EXPECT_EQ(answer(105).size(), 6u);
    EXPECT_LE(answer(106).size(), 27u);
    EXPECT_TRUE(answer(107).ends_with(" CA")) << answer(107);
    EXPECT_EQ(h->engine().currentField, 108);
}

// Seventeen pages: sixteen lines on rows 6 to 21, numbers right-aligned in three columns.
TEST_F(SampleListsTest, F3ListsThePagesAndEnterGoesToTheChosenOne) {
    runAt(15, h->engine().pages.firstField[15], {keys::F3});
    // Seventeen pages do not fit sixteen lines, so the window shows pages 2 to 17 and page n
    // stands on row n + 4. The current page, 15, is therefore highlighted on row 19.
    EXPECT_EQ(h->text(6, 16, 37), "  2 ...... Home address and telephone") << h->screenDump();
    EXPECT_EQ(h->text(11, 16, 39), "  7 ...... Graduation and financial aid");
    EXPECT_EQ(h->text(21, 16, 31), " 17 ...... Summary for printing");
    EXPECT_TRUE(highlighted(19, 16));

    runAt(2, 14, {keys::F3, characterKey('9'), kEnter});
    EXPECT_EQ(h->engine().currentPage, 9);
    EXPECT_EQ(h->engine().currentField, h->engine().pages.firstField[9]);
    EXPECT_TRUE(h->screenShows("HIGH SCHOOLS ATTENDED")) << h->screenDump();
}

}  // namespace
}  // namespace tov::testing
