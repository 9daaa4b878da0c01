// The check pass over the sample application, with answers that pass every check.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/messages.hpp"
#include "support/office_generator.hpp"
#include "validation/pass_scenario.hpp"

namespace tov {
namespace {

using testing::CompiledDataSet;
using testing::EngineHarness;
namespace keys = testing::keys;

constexpr int kEnteredHighSchool = 108;   // page 9, a month/year of the years 81 to 94
constexpr int kHighSchoolPage = 9;

class SamplePass : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no test meets the null harness.
    void SetUp() override {
        if (testing::sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
        h = std::make_unique<EngineHarness>(CompiledDataSet{testing::sampleDataSet()});
    }
    // Lays the changes over the right answers and saves them before the test calls run(), because
    // the start-up reads the file. Esc goes into the key script first, ahead of the keys a test
    // adds. A failed ASSERT leaves only this function, not the test that called it.
    void start(std::map<int, std::string> changes = {}) {
        auto answers = testing::sampleRightAnswers();
        ASSERT_FALSE(answers.empty());
        for (auto& [field, text] : changes) answers[field] = text;
        testing::saveAnswers(*h, answers, "ZRU");
        h->press(keys::Esc);   // ends the intro pages
    }
    Engine& e() { return h->engine(); }
    std::string row(int r) const { return h->row(r); }
    std::string message(int number) { return messageText(e(), number); }
    bool ended() { return e().entryMode == EntryMode::Normal; }
    // The tally of errors is kept as text in the answer slot just behind the last field; it is
    // empty when the pass found none.
    std::string tally() { return e().answers[e().pages.fieldCount + 1]; }

    std::unique_ptr<EngineHarness> h;
};

// Two Enters move from field 1 to field 3, so coming back there can be told from a plain return to
// the first field of page 1.
TEST_F(SamplePass, WithEveryAnswerRightF6ComesBackToTheFieldWhereItStarted) {
    start();
    h->press(keys::Enter, 2);
    h->press(keys::F6);
    h->run();
    EXPECT_TRUE(ended()) << h->screenDump();
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(e().currentField, 3);
    EXPECT_EQ(tally(), "");
}

// Month 6 is valid but 95 lies outside 81 to 94, so only the year can fail. Row 3 is compared over
// 79 columns, which leaves its last column out.
TEST_F(SamplePass, OneWrongAnswerStopsThereWithTheMessagesOnRows1And3) {
    start({{kEnteredHighSchool, "6/95"}});
    h->press(keys::F6);
    h->run();
    ASSERT_EQ(e().entryMode, EntryMode::Checking) << h->screenDump();
    EXPECT_EQ(e().currentField, kEnteredHighSchool);
    EXPECT_EQ(e().currentPage, kHighSchoolPage);
    EXPECT_EQ(row(1), message(188));
    EXPECT_EQ(row(3).substr(0, 79), message(207).substr(0, 79));
    EXPECT_EQ(tally(), " 1");
}

// F2 brings "6/95" into the edit line, two Backspaces leave "6/", and typing 90 gives "6/90", a
// year within the range. Without F2 the typed text would not build on the stored answer.
TEST_F(SamplePass, EnterAfterACorrectionChecksItAgainAndTheQuestionFollows) {
    start({{kEnteredHighSchool, "6/95"}});
    h->press(keys::F6);
    h->press(keys::F2);          // edit the stored answer
    h->press(keys::Backspace, 2);
    h->type("90");
    h->press(keys::Enter);
    h->run();
    EXPECT_EQ(e().answers[kEnteredHighSchool], "6/90");
    EXPECT_EQ(row(2), message(160)) << h->screenDump();
}

// The stored answer must still be the failing "6/95": the key accepts it without changing it, and
// the pass then runs out and returns to page 1.
TEST_F(SamplePass, CtrlTAcceptsTheAnswerAndThePassEndsWithoutTheQuestion) {
    start({{kEnteredHighSchool, "6/95"}});
    h->press(keys::F6);
    h->press(keys::ctrl('T'));
    h->run();
    EXPECT_TRUE(ended()) << h->screenDump();
    EXPECT_NE(row(2), message(160));
    EXPECT_EQ(e().currentPage, 1);
    EXPECT_EQ(e().answers[kEnteredHighSchool], "6/95");
}

// Unlike a pass that runs to its end, which returns to page 1, this one stays on page 9, and the
// question about checking again is not asked.
TEST_F(SamplePass, EscEndsThePassOnThePageWhereItWasPressed) {
    start({{kEnteredHighSchool, "6/95"}});
    h->press(keys::F6);
    h->press(keys::Esc);
    h->run();
    EXPECT_TRUE(ended()) << h->screenDump();
    EXPECT_EQ(e().currentPage, kHighSchoolPage);
    EXPECT_NE(row(2), message(160));
}

}  // namespace
}  // namespace tov
