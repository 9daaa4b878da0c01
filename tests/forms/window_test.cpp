#include "forms/window.hpp"

#include <gtest/gtest.h>

#include "console/headless.hpp"
#include "forms/command_button.hpp"
#include "forms/text_box.hpp"
#include "forms_fixture.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

const console::Key kTab = characterKey('\t');
const console::Key kEnter = characterKey('\r');

console::Key alt(char letter) { return extendedKey(console::letterScanCode(letter)); }

// A small form: a text box, two buttons (the second the default one) and a File menu.
class WindowTest : public ::testing::Test {
protected:
    forms_test::HeadlessDesk desk;
    Window window{desk.application, Rect{0, 0, 12, 40}, console::Colour{15, 7}, "Test"};
    TextBox& text = window.add<TextBox>("text", Rect{0, 0, 5, 20}, 0, console::Colour{15, 0},
                                        desk.application.clipboard(), TextBox::Style{});
    CommandButton& first = window.add<CommandButton>("first", Rect{5, 0, 3, 10}, 2, console::Colour{0, 7}, "First");
    CommandButton& second = window.add<CommandButton>("second", Rect{5, 12, 3, 10}, 1, console::Colour{0, 7}, "Second");
    std::string log;

    void SetUp() override {
        first.onClick = [this] { log += "first "; };
        second.onClick = [this] { log += "second "; };
        second.setDefault(true);
        Menu& file = window.menuBar().add("mnuFile", "&File");
        file.add("cmdOpen", "&Open\tF9", extendedKey(scan::F9)).onClick = [this] { log += "open "; };
        file.add("mnuSep", "-");
        file.add("cmdExit", "E&xit", {}).onClick = [this] { log += "exit "; };
        window.menuBar().add("mnuHelp", "&Help").add("cmdAbout", "&About").onClick = [this] { log += "about "; };
    }

    // Runs the window over the script; the end of the script ends the run.
    void run() {
        try {
            desk.application.run(window);
        } catch (const console::ScriptEnded&) {
        }
    }
};

TEST_F(WindowTest, TabFollowsTheTabOrderAndSkipsWhatCannotTakeTheFocus) {
    std::vector<std::string> focus;
    desk.script.then([&] { focus.push_back(window.focused()->name()); })
        .key(kTab)
        .then([&] { focus.push_back(window.focused()->name()); })
        .key(kTab)
        .then([&] {
            focus.push_back(window.focused()->name());
            second.setEnabled(false);
        })
        .key(kTab)
        .then([&] { focus.push_back(window.focused()->name()); })
        .key(extendedKey(scan::ShiftTab))
        .then([&] { focus.push_back(window.focused()->name()); });
    run();
    EXPECT_EQ(focus, (std::vector<std::string>{"text", "second", "first", "text", "first"}));
}

TEST_F(WindowTest, TheFocusMovesOnWhenItsControlIsHidden) {
    window.setFocus(second);
    second.setVisible(false);
    EXPECT_EQ(window.focused(), &first);
}

TEST_F(WindowTest, ShortcutsWorkFromAnyControlButDisabledItemsDoNot) {
    desk.script.key(extendedKey(scan::F9)).key(kTab).key(extendedKey(scan::F9)).then([&] {
        window.menuBar().item("cmdOpen")->enabled = false;
    }).key(extendedKey(scan::F9));
    run();
    EXPECT_EQ(log, "open open ");
}

TEST_F(WindowTest, AButtonIsPressedByEnterOrSpaceWhenFocusedAndEnterGoesToTheDefault) {
    desk.script.key(kEnter)                      // in the text box: the default button
        .key(kTab).key(kTab).key(characterKey(' '))   // focus on "first"
        .key(kEnter);
    run();
    EXPECT_EQ(log, "second first first ");
    EXPECT_EQ(text.text(), "");
}

TEST_F(WindowTest, AltAndTheAccessLetterOpenAMenuWhoseItemsAreChosenByLetterOrArrows) {
    desk.script.key(alt('F'))
        .then([&] { EXPECT_TRUE(desk.shows("Open   F9")); })
        .key(characterKey('x'))                                       // Exit by its letter
        .key(alt('F')).key(extendedKey(scan::Down)).key(kEnter)       // the separator is skipped
        .key(alt('F')).key(extendedKey(scan::Right)).key(kEnter)      // the next menu
        .key(alt('F')).key(characterKey('\x1b'))                      // closed without a choice
        .then([&] { EXPECT_FALSE(desk.shows("Open   F9")); });
    run();
    EXPECT_EQ(log, "exit exit about ");
}

TEST_F(WindowTest, TheMouseOpensMenusChoosesItemsPressesButtonsAndPlacesTheCursor) {
    text.setText("hello");
    // The menu bar is row 1, "File" from column 2, "Help" from column 8; the interior starts at row 2.
    desk.script.click(1, 3).click(3, 3)     // File, then its first item
        .click(1, 9).click(0, 39)           // Help, then a click outside closes it
        .click(2 + 6, 1 + 3)                // the button "first"
        .click(2 + 2, 1 + 3);               // back in the text box, row 1 of its text
    run();
    EXPECT_EQ(log, "open first ");
    EXPECT_EQ(window.focused(), &text);
}

TEST_F(WindowTest, AClickOnADisabledControlDoesNothing) {
    first.setEnabled(false);
    desk.script.click(2 + 6, 1 + 3);
    run();
    EXPECT_EQ(log, "");
    EXPECT_EQ(window.focused(), &text);
}

TEST_F(WindowTest, ClosingRaisesUnloadWhichMayCancel) {
    int asked = 0;
    window.onUnload = [&](bool& cancel) { cancel = ++asked == 1; };
    desk.script.key(extendedKey(scan::AltF1 + 3)).click(0, 2);   // Alt+F4, then the close box
    desk.application.run(window);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window.unloaded());
}

TEST_F(WindowTest, PaintsTitleFrameMenuBarAndFooter) {
    window.setFooter("3 words");
    desk.script.then([] {});
    run();
    EXPECT_EQ(desk.row(0).substr(0, 40), "\xC9[\xFE]\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD Test "
                                          "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(desk.row(1).substr(0, 14), "\xBA File  Help  ");
    EXPECT_NE(desk.row(11).find(" 3 words "), std::string::npos);
}

}  // namespace
}  // namespace tov::forms
