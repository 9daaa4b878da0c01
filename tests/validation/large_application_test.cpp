// Passes over applications generated field by field: long pages of tick boxes, with a few
// fields of chosen types. They reach the fixed field numbers of the delivered application
// (48, 373) that the small fixture does not have.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "validation/pass_scenario.hpp"

namespace tov {
namespace {

using testing::EngineHarness;
using testing::SourceFolder;
namespace keys = testing::keys;

constexpr int kBoxesPerRow = 20;

// A page of `count` tick boxes; field k of the page has the type and parameters given for
// its global number, or type 03 (at most one of a group of one: never fails).
std::string tickBoxPage(int firstField, int count, const std::map<int, std::string>& typed) {
    std::string page = "browse  Generated page\ncolour  1\n\n@screen\n";
    for (int k = 0; k < count; ++k) {
        page += "[_]";
        page += (k + 1) % kBoxesPerRow == 0 || k + 1 == count ? "\n" : " ";
    }
    page += "@fields\n";
    for (int k = 0; k < count; ++k) {
        const int field = firstField + k;
        const auto type = typed.find(field);
        page += "-@" + std::to_string(field) + " 56 - - - 0 " +
                (type == typed.end() ? std::string("03 99900") : type->second) + " 10\n";
    }
    return page;
}

// A source with pages of the given sizes.
void writeApplication(SourceFolder& source, std::initializer_list<int> pageSizes,
                      const std::map<int, std::string>& typed) {
    for (const char* page : {"01-name.page", "02-skipped.page", "03-codes.page", "04-last.page"})
        source.remove(page);
    source.write("info.txt", "label  LARGE\nextension TST\nnumbers 0 0\nname-fields 1 2\n");
    int first = 1;
    int number = 1;
    for (int size : pageSizes) {
        source.write("p" + std::to_string(number++) + ".page", tickBoxPage(first, size, typed));
        first += size;
    }
}

TEST(LargeApplication, APassStartedOnField373EndsOnField374OnePageFurther) {
    SourceFolder source(testing::passesFixture());
    writeApplication(source, {125, 125, 123, 7}, {});
    EngineHarness h(source.path());
    h.type("\x0A" "3");        // Ctrl+J 3: page 3
    h.press(keys::Enter);
    h.press(keys::End);        // its last field, 373
    h.press(keys::F6);
    h.run();
    EXPECT_TRUE(h.engine().entryMode == EntryMode::Normal) << h.screenDump();
    EXPECT_EQ(h.engine().currentField, 374);
    EXPECT_EQ(h.engine().currentPage, 4);
}

// Rule 32 on field 60 (page 3) reports on field 48 (page 2).
class FailureOnAnotherPage : public ::testing::Test {
protected:
    void SetUp() override {
        writeApplication(source, {40, 10, 10}, {{60, "32 99900"}});
    }
    SourceFolder source{testing::passesFixture()};
};

TEST_F(FailureOnAnotherPage, ShowsThePageOfTheReportedField) {
    EngineHarness h(source.path());
    h.press(keys::F6);
    h.run();
    const Engine& e = h.engine();
    ASSERT_EQ(e.entryMode, EntryMode::Checking) << h.screenDump();
    EXPECT_EQ(e.currentField, 48);
    EXPECT_EQ(e.currentPage, 2);
    EXPECT_EQ(e.pageShown, 2);
    EXPECT_EQ(testing::trimmed(h.row(4)), "[ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ]") << "page 2 painted";
    EXPECT_EQ(testing::trimmed(h.row(5)), "");
    EXPECT_EQ(e.pageFieldDefs.size(), 10u) << "the definitions of page 2 are loaded";
    EXPECT_EQ(h.colourAt(4, 30), h.paletteColour(activeFieldColour)) << "field 48 drawn from its own definition";
}

TEST_F(FailureOnAnotherPage, CtrlNGoesOnBehindTheFieldUnderCheck) {
    EngineHarness h(source.path());
    h.press(keys::F6);
    h.press(keys::ctrl('N'));
    h.run();
    EXPECT_EQ(testing::trimmed(h.row(2)), "THERE WERE ERRORS; CHECK AGAIN?  (Y/N)") << h.screenDump();
}

TEST_F(FailureOnAnotherPage, EnterChecksAgainFromTheReportedField) {
    EngineHarness h(source.path());
    h.press(keys::F6);
    h.press(keys::Left);       // field 47, the bracket of no answers
    h.type("x");
    h.press(keys::Enter);      // back to 48, which hands control back: checked from 48 on
    h.type("n");
    h.run();
    EXPECT_TRUE(h.engine().entryMode == EntryMode::Normal) << h.screenDump();
    EXPECT_EQ(h.engine().answers[47], "X");
    EXPECT_EQ(h.engine().answers[61], " 1");
    EXPECT_EQ(h.engine().currentPage, 1);
}

}  // namespace
}  // namespace tov
