// When the terminal goes away, unsaved work is kept in essay.sav.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "console/backend.hpp"
#include "console/files.hpp"
#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

// What the program's main does when the console reports the terminal gone.
void runUntilHangUp(EssayDesk& desk) {
    desk.script.then([] { throw console::TerminalGone(SIGHUP); });
    try {
        desk.run();
        FAIL() << "the hang-up did not arrive";
    } catch (const console::TerminalGone&) {
        desk.editor().keepUnsavedWork();
    }
}

TEST(TerminalGone, UnsavedWorkGoesToEssaySavBesideTheEssay) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "saved\r\n");
    desk.pastInstructions();
    desk.script.type(" and more");
    runUntilHangUp(desk);
    EXPECT_EQ(desk.file('A', "essay.sav"), " and moresaved\r\n");
    EXPECT_EQ(desk.file('A'), "saved\r\n");
}

TEST(TerminalGone, EvenFromInsideAQuestionAndOnTheNextDriveThatTakesIt) {
    EssayDesk desk;
    desk.files().faults('A').writeProtected = true;
    desk.pastInstructions();
    desk.script.type("draft").key(console::extendedKey(console::scan::F7));
    runUntilHangUp(desk);
    EXPECT_EQ(desk.file('B', "essay.sav"), "draft\r\n");
}

TEST(TerminalGone, NothingIsWrittenWithoutChanges) {
    EssayDesk desk;
    desk.pastInstructions();
    runUntilHangUp(desk);
    EXPECT_FALSE(desk.hasFile('A', "essay.sav"));
    EXPECT_FALSE(desk.hasFile('B', "essay.sav"));
}

// The next start offers work kept in essay.sav when it is newer than essay.zru.
struct RescueCase {
    const char* name;
    bool saved;             // essay.zru is there
    int rescueAgeSeconds;   // how long before essay.zru essay.sav was written (< 0: after it)
    char answer;            // to the question, if one comes
    bool asks;
    const char* text;       // in the edit box afterwards
    bool changed;
};

void PrintTo(const RescueCase& c, std::ostream* out) { *out << c.name; }

class RescuedEssay : public testing::TestWithParam<RescueCase> {};

TEST_P(RescuedEssay, IsOfferedWhenNewerThanTheSavedEssay) {
    const RescueCase& c = GetParam();
    EssayDesk desk;
    const auto now = fs::file_time_type::clock::now();
    desk.putFile('A', "essay.sav", "rescued\r\n");
    desk.setLastWritten('A', "essay.sav", now - std::chrono::seconds(c.rescueAgeSeconds));
    if (c.saved) {
        desk.putFile('A', "essay.zru", "saved\r\n");
        desk.setLastWritten('A', "essay.zru", now);
    }
    bool asked = false;
    desk.pastInstructions();
    desk.script.then([&] { asked = desk.shows("Load the essay rescued on") && desk.shows("from A:\\essay.sav?"); });
    if (c.asks) desk.script.key(console::characterKey(c.answer));
    EXPECT_FALSE(desk.run());
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(desk.form().txtEdit.text(), c.text);
    EXPECT_EQ(desk.state().essayChanged, c.changed);
    EXPECT_EQ(desk.file('A', "essay.sav"), "rescued\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    NextStart, RescuedEssay,
    testing::Values(RescueCase{"NewerAnsweredYes", true, -60, 'y', true, "rescued", true},
                    RescueCase{"NewerAnsweredNo", true, -60, 'n', true, "saved", false},
                    RescueCase{"WithoutASavedEssay", false, 0, 'y', true, "rescued", true},
                    RescueCase{"OlderIsNotOffered", true, 60, 'y', false, "saved", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tov::essay_test
