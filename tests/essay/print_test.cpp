// Printing from the editor: F4 and the Print button, and a printer that fails.
#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

TEST(Printing, F4AndThePrintButtonPrintTheEditBoxAsItStands) {
    EssayDesk desk;
    desk.pastInstructions();
    // The same CR key does two jobs: in the edit box it ends the line "one", and once the focus is
    // on BPrint it presses the button.
    desk.script.type("one").key(characterKey('\r')).type("two").key(key(scan::F4)).then([&] {
        desk.form().Form1.setFocus(desk.form().BPrint);
    }).key(characterKey('\r'));
    desk.run();
    EXPECT_EQ(desk.printer().bytes(), "one\r\ntwo\r\n\f" "one\r\ntwo\r\n\f");
    EXPECT_EQ(desk.printer().jobs(), 2);
    // Printing is not saving: the essay still counts as changed and no file appears.
    EXPECT_TRUE(desk.state().essayChanged);
    EXPECT_FALSE(desk.hasFile('A', "essay.zru"));
}

TEST(Printing, APrinterErrorShowsItsTextAndEndsThePrintWithoutRetry) {
    EssayDesk desk;
    bool shown = false;
    desk.pastInstructions();
    // The message is looked at from inside the script, while it is on the screen, because Enter
    // takes it away before run() returns. With only the next print set to fail, a retry would have
    // got through and left bytes at the printer.
    desk.script.type("words")
        .then([&] { desk.printer().failNext(console::dos::OutOfPaper); })
        .key(key(scan::F4))
        .then([&] { shown = desk.shows("Out of paper") && desk.shows("Can't print current file."); })
        .key(characterKey('\r'))
        .then([&] { EXPECT_FALSE(desk.shows("Can't print current file.")); });
    desk.run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk.printer().bytes(), "");
}

TEST(Printing, TheMenuItemPrintsToo) {
    EssayDesk desk;
    desk.pastInstructions();
    // A lower case letter is enough to choose the menu item.
    desk.script.type("x").key(alt('F')).key(characterKey('p'));
    desk.run();
    EXPECT_EQ(desk.printer().bytes(), "x\r\n\f");
}

}  // namespace
}  // namespace tov::essay_test
