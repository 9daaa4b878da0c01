// When the terminal goes away, unsaved work is kept in essay.sav.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tov::essay_test
