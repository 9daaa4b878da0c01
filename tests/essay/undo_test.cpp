// Ctrl+Z and Ctrl+Y in the essay: the text, and whether it counts as changed.
#include <gtest/gtest.h>

#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

const console::Key kUndo = characterKey(26), kRedo = characterKey(25);

// Undoing back to the text on the diskette makes the essay unchanged again; the loaded essay
// is as far back as undoing goes.
TEST(EssayUndo, ChangedFollowsTheText) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "saved\r\n");
    desk.pastInstructions();
    auto expect = [&](const char* text, bool changed) {
        return [&desk, text, changed] {
            EXPECT_EQ(desk.form().txtEdit.text(), text);
            EXPECT_EQ(desk.state().essayChanged, changed) << text;
        };
    };
    desk.script.key(kUndo).then(expect("saved", false));
    desk.script.key(key(scan::End)).type(" text").then(expect("saved text", true));
    desk.script.key(kUndo).then(expect("saved ", true));   // a word at a time
    desk.script.key(kUndo).then(expect("saved", false));
    desk.script.key(kRedo).key(kRedo).then(expect("saved text", true));
    desk.script.key(key(scan::F10)).then(expect("saved text", false));
    desk.script.key(kUndo).then(expect("saved ", true));
    desk.script.key(kRedo).then(expect("saved text", false));
    desk.run();
}

// New and Open replace the text in one step each; Ctrl+Z brings the text before them back.
TEST(EssayUndo, NewAndOpenAreStepsToo) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "on disk\r\n");
    desk.pastInstructions();
    desk.script.key(alt('F')).key(characterKey('N'))
        .then([&] { EXPECT_EQ(desk.form().txtEdit.text(), ""); })
        .key(kUndo)
        .then([&] {
            EXPECT_EQ(desk.form().txtEdit.text(), "on disk");
            EXPECT_TRUE(desk.state().essayChanged);
        })
        .type("x")
        .key(key(scan::F9))
        .key(characterKey('N'))   // "Return to Edit?" No: open replaces the text
        .then([&] { EXPECT_EQ(desk.form().txtEdit.text(), "on disk"); })
        .key(kUndo)
        .then([&] { EXPECT_EQ(desk.form().txtEdit.text(), "xon disk"); });
    desk.run();
}

// A marked paragraph cut and brought back stands where it was, marked again.
TEST(EssayUndo, ACutParagraphComesBackInItsPlace) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "first\r\nsecond\r\nthird\r\n");
    desk.pastInstructions();
    desk.script.key(key(scan::Down)).key(key(scan::ShiftDown)).key(characterKey(24))
        .then([&] { EXPECT_EQ(desk.form().txtEdit.text(), "first\r\nthird"); })
        .key(kUndo);
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "first\r\nsecond\r\nthird");
    EXPECT_EQ(desk.form().txtEdit.editor().selection(), (std::pair<std::size_t, std::size_t>{7, 15}));
    EXPECT_FALSE(desk.state().essayChanged);
}

}  // namespace
}  // namespace tov::essay_test
