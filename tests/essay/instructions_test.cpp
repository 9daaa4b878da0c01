// The editor's window at start and its instructions box.
#include <gtest/gtest.h>

#include "essay/instructions.hpp"
#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

// The callback comes before any key, so it sees the window as it stands right after loading. The
// edit box and the buttons must be disabled at this point, and the focus must be on the
// instructions box, which takes the next key.
TEST(Instructions, StartShowsPageOneOverTheDisabledEditBox) {
    EssayDesk desk;
    desk.script.then([&] {
        EXPECT_EQ(desk.form().Form1.title(), "TOV essay.zru");
        EXPECT_TRUE(desk.shows(" TOV essay.zru "));
        // The instructions box's text starts inside its frame: screen row 5, column 3.
        EXPECT_EQ(desk.row(5).substr(3, 58), "The essay is a required part of your application.  We will");
        EXPECT_EQ(desk.row(6).substr(3, 60), "look at your writing style, language usage and organization.");
        EXPECT_EQ(desk.form().Inszru.text(), essay::instructionsPage1());
        EXPECT_EQ(desk.form().Form1.focused(), &desk.form().Inszru);
        EXPECT_FALSE(desk.form().txtEdit.enabled());
        for (auto* button : {&desk.form().BHelp, &desk.form().BPrint, &desk.form().BExit, &desk.form().BOpen,
                             &desk.form().BTSave})
            EXPECT_FALSE(button->enabled());
        EXPECT_FALSE(desk.form().clearInst.enabled());
        EXPECT_FALSE(desk.form().clearInst.isDefault());
    });
    desk.run();
}

// The counts include the CRs of blank lines and the two that close page 1. Lines are parted by CR
// alone, so an LF in page 1 would be an error.
TEST(Instructions, PagesHoldTheirLinesJoinedByCr) {
    const std::string page1 = essay::instructionsPage1();
    const std::string page2 = essay::instructionsPage2();
    EXPECT_EQ(std::count(page1.begin(), page1.end(), '\r'), 18);
    EXPECT_EQ(std::count(page2.begin(), page2.end(), '\r'), 17);
    EXPECT_TRUE(page1.ends_with("\r                 Press RETURN to continue     \r\r"));
    EXPECT_TRUE(page2.starts_with("3.  Transfer students:  Please explain why you are \r    applying to transfer to ZRU.\r"));
    EXPECT_EQ(page1.find('\n'), std::string::npos);
}

// Any two keys: the first shows page 2, the second closes the box and loads the essay once.
TEST(Instructions, TwoKeysCloseThemAndOnlyTheFirstCloseLoadsTheEssay) {
    // The keys are a letter and an arrow on purpose, as neither has a special meaning for the box.
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "My essay\r\n");
    desk.script.key(characterKey('q'))
        .then([&] {
            EXPECT_EQ(desk.form().Inszru.text(), essay::instructionsPage2());
            EXPECT_TRUE(desk.shows("3.  Transfer students:  Please explain why you are"));
        })
        .key(key(scan::Down))
        .then([&] {
            EXPECT_FALSE(desk.form().Inszru.visible());
            EXPECT_FALSE(desk.form().clearInst.visible());
            EXPECT_TRUE(desk.form().BTSave.enabled());
            EXPECT_EQ(desk.form().Form1.focused(), &desk.form().txtEdit);
            EXPECT_EQ(desk.form().txtEdit.text(), "My essay");
            // Loading fills the edit box, but must not count as a change, or leaving at once would
            // ask about saving.
            EXPECT_FALSE(desk.state().essayChanged);
            // The file is changed behind the editor's back while it runs. If closing the
            // instructions a second time loaded the essay again, the edit box would show "Another
            // text" at the end.
            desk.putFile('A', "essay.zru", "Another text\r\n");
        })
        .key(key(scan::F1))
        .then([&] {
            EXPECT_TRUE(desk.form().Inszru.visible());
            EXPECT_FALSE(desk.form().txtEdit.enabled());
            EXPECT_FALSE(desk.form().BHelp.enabled());
            EXPECT_EQ(desk.form().Form1.focused(), &desk.form().Inszru);
            // F1 starts again from the first page, so it takes two keys once more to close the
            // box.
            EXPECT_EQ(desk.state().introPage, 0);
        })
        .key(characterKey('a'))
        .key(characterKey('b'))
        .then([&] {
            EXPECT_FALSE(desk.form().Inszru.visible());
            // The text from the first close is still there, which shows that the second one read
            // nothing from the diskette.
            EXPECT_EQ(desk.form().txtEdit.text(), "My essay");
        });
    desk.run();
}

TEST(Instructions, TheHelpButtonShowsThemAgain) {
    EssayDesk desk;
    desk.pastInstructions();
    // The focus is set directly, because the test is about the button and not about the way to it
    // by keyboard. The blank then presses it.
    desk.script.then([&] { desk.form().Form1.setFocus(desk.form().BHelp); })
        .key(characterKey(' '))
        .then([&] { EXPECT_TRUE(desk.form().Inszru.visible()); });
    desk.run();
}

TEST(Instructions, MenusStayUsableWhileTheyAreShown) {
    EssayDesk desk;
    // The edit box is disabled here, yet Alt+F must still open the menu. Esc leaves the menu
    // before F7 is pressed.
    desk.script.key(alt('F'))
        .then([&] { EXPECT_TRUE(desk.shows("Open") && desk.shows("F10")); })
        .key(characterKey('\x1b'))
        .key(key(scan::F7));
    EXPECT_TRUE(desk.run());   // Exit without changes closes the window without a question
}

TEST(EditBox, TypingMarkingCutAndPasteAndTheWordCountInTheFrame) {
    EssayDesk desk;
    desk.pastInstructions();
    desk.script.type("hello world");
    // Marks backwards from the end of the text, one character at a time, so that the five letters
    // of "world" are selected.
    for (int i = 0; i < 5; ++i) desk.script.key(key(scan::ShiftLeft));
    // Codes 24 and 22 are Ctrl+X and Ctrl+V. The cut leaves "hello ", Home goes to its start, the
    // paste gives "worldhello " and the blank typed after it makes "world hello ". The count stays
    // at 2, since the blank at the end starts no new word.
    desk.script.key(characterKey(24)).key(key(scan::Home)).key(characterKey(22)).key(characterKey(' ')).then([&] {
        EXPECT_EQ(desk.form().txtEdit.text(), "world hello ");
        EXPECT_TRUE(desk.state().essayChanged);
        EXPECT_TRUE(desk.shows(" 2 words "));
        // The edit box's text: screen row 5, column 4.
        EXPECT_EQ(desk.row(5).substr(4, 12), "world hello ");
    });
    desk.run();
}

}  // namespace
}  // namespace tov::essay_test
