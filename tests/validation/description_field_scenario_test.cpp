// A code-description field (type 6) becoming current outside a check pass.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "validation/pass_scenario.hpp"

namespace tov {
namespace {

using testing::EngineHarness;
namespace keys = testing::keys;

// On page 3 of the fixture the description field 11 is the page's last field; its code is
// field 8, three Enters before it.
class DescriptionField : public ::testing::Test {
protected:
    // Each change replaces one field of the right answers before they are saved, so the rest of
    // the page keeps its right answers. Call it before typing anything: the keys that follow PgDn
    // are meant for field 8.
    void startOnPage3(std::map<int, std::string> changes = {}) {
        auto answers = testing::rightAnswers();
        for (auto& [field, text] : changes) answers[field] = text;
        testing::saveAnswers(h, answers);
        h.press(keys::PgDn);
    }
    void enterThroughToTheDescription() { h.press(keys::Enter, 3); }
    std::string row(int r) const { return testing::trimmed(h.row(r)); }

    EngineHarness h{testing::passesFixture()};
};

TEST_F(DescriptionField, ShowsTheDescriptionOfACodeTypedInLowerCaseThenAKeyShowsTheNextPage) {
    startOnPage3();
    h.type("ca");
    enterThroughToTheDescription();
    h.type("z");                      // waited for and discarded
    h.run();
    const Engine& e = h.engine();
    EXPECT_EQ(e.answers[8], "CA");
    // The stored text is padded to the field's 15 columns: CANADA has 6 letters and gets 9 blanks.
    EXPECT_EQ(e.answers[11], "CANADA         ");
    EXPECT_EQ(e.currentPage, 4) << h.screenDump();
    EXPECT_EQ(e.currentField, 12);
    // The z must not land in the first field of page 4, so field 12 still holds 12345.
    EXPECT_EQ(e.answers[12], "12345");
}

TEST_F(DescriptionField, AnUnknownCodeSendsTheApplicantBackToTheCodeField) {
    startOnPage3({{11, "OLD DESCRIPTION"}});
    h.type("zz");
    enterThroughToTheDescription();
    h.run();
    const Engine& e = h.engine();
    EXPECT_EQ(e.currentField, 8) << h.screenDump();
    EXPECT_EQ(row(2), "CODE NOT FOUND");
    EXPECT_EQ(e.answers[8], "ZZ");
    // A failed search clears the old description both in the answers and on the screen, where 15
    // blanks are left between the brackets.
    EXPECT_EQ(e.answers[11], "");
    EXPECT_EQ(h.text(5, 15, 17), "[               ]");
    EXPECT_EQ(h.beeps(), 1);
}

TEST_F(DescriptionField, AnEmptyCodeLeavesTheDescriptionToTheApplicant) {
    // With field 8 empty there is nothing to look up, so field 11 opens for typing. No Enter
    // follows the text, which is why it is still in the edit line.
    startOnPage3({{8, ""}});
    enterThroughToTheDescription();
    h.type("MY OWN");
    h.run();
    EXPECT_EQ(h.engine().currentField, 11) << h.screenDump();
    EXPECT_EQ(h.engine().editLine, "MY OWN");
}

TEST_F(DescriptionField, ACodeOfThe0999KindLetsTheApplicantTypeADescription) {
    startOnPage3({{10, "10999"}});
    enterThroughToTheDescription();
    h.type("Q");
    h.run();
    const Engine& e = h.engine();
    EXPECT_EQ(e.currentField, 11) << h.screenDump();
    // The answer holds the full 15-character description while the typed Q is still only in the
    // edit line.
    EXPECT_EQ(e.answers[11], "MEXICO         ");
    EXPECT_EQ(e.editLine, "Q");
}

TEST_F(DescriptionField, AMissingCodeTableGoesToTheErrorRecoveryAndCreatesNoFile) {
    removeFile(h.programDiskette(), "CODE15.TST");
    startOnPage3({{11, "OLD DESCRIPTION"}});
    enterThroughToTheDescription();
    h.run();
    EXPECT_FALSE(testing::fileExists(h.programDiskette(), "CODE15.TST"));
    EXPECT_EQ(row(2), "A FILE IS MISSING") << h.screenDump();
    // The table could not be opened: the description already given is kept.
    EXPECT_EQ(h.engine().answers[11], "OLD DESCRIPTION");
}

}  // namespace
}  // namespace tov
