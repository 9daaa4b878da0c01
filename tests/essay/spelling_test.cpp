// Spelling in the essay: unknown words in a colour of their own, F8 and its suggestions, the
// applicant's own words in essay.dic, and the editor without a dictionary.
#include <gtest/gtest.h>

#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

const console::Key kUndo = characterKey(26), kRedo = characterKey(25), kEsc = characterKey(27),
                   kEnter = characterKey('\r');

// Screen row and column of the edit box's first text cell.
constexpr int kTextRow = 5, kTextColumn = 4;

std::unique_ptr<console::SpellChecker> english() {
    auto dictionary = console::SpellChecker::openEnglish();
    if (!dictionary) ADD_FAILURE() << "no English dictionary (hunspell-en-us) installed";
    return dictionary;
}

int foregroundAt(const EssayDesk& desk, int column) { return desk.colourAt(kTextRow, kTextColumn + column).foreground; }

TEST(EssaySpelling, AnUnknownWordLooksDifferentAsItIsTypedAndPasted) {
    EssayDesk desk(english());
    desk.pastInstructions();
    desk.script.type("Teh quick fox").then([&] {
        EXPECT_EQ(desk.row(kTextRow).substr(kTextColumn, 13), "Teh quick fox");
        EXPECT_NE(foregroundAt(desk, 0), foregroundAt(desk, 4));   // "Teh" against "quick"
        EXPECT_EQ(foregroundAt(desk, 4), foregroundAt(desk, 10));
    });
    // Copied and pasted after itself: the pasted "Teh" is marked too.
    desk.script.key(key(scan::Home)).key(key(scan::ShiftEnd)).key(characterKey(3)).key(key(scan::End))
        .key(characterKey(' ')).key(characterKey(22)).then([&] {
            EXPECT_EQ(desk.row(kTextRow).substr(kTextColumn, 27), "Teh quick fox Teh quick fox");
            EXPECT_NE(foregroundAt(desk, 14), foregroundAt(desk, 18));
        });
    desk.run();
}

TEST(EssaySpelling, F8OffersTheSwappedLettersFirstAndUndoBringsTheSlipBack) {
    EssayDesk desk(english());
    desk.pastInstructions();
    desk.script.type("Teh quick fox").key(key(scan::CtrlHome)).key(key(scan::F8)).then([&] {
        EXPECT_TRUE(desk.shows("Not in the dictionary: Teh"));
    });
    desk.script.key(kEnter).then([&] {
        EXPECT_EQ(desk.form().txtEdit.text(), "The quick fox");
        EXPECT_EQ(foregroundAt(desk, 0), foregroundAt(desk, 4));
    });
    desk.script.key(kUndo).then([&] { EXPECT_EQ(desk.form().txtEdit.text(), "Teh quick fox"); });
    desk.script.key(kRedo);
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "The quick fox");
}

// Esc keeps the word and the next F8 goes on after it; at the end a notice says there is no more.
TEST(EssaySpelling, EscKeepsTheWordAndF8GoesOn) {
    EssayDesk desk(english());
    desk.pastInstructions();
    desk.script.type("Teh fox jumpd").key(key(scan::CtrlHome)).key(key(scan::F8)).key(kEsc).key(key(scan::F8))
        .then([&] { EXPECT_TRUE(desk.shows("Not in the dictionary: jumpd")); })
        .key(kEsc)
        .key(key(scan::F8))
        .then([&] { EXPECT_TRUE(desk.shows("No more unknown words after the cursor.")); })
        .key(kEnter);
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "Teh fox jumpd");
}

// A adds the word to essay.dic beside essay.zru, on the drive the essay was saved to; the next
// start reads it back and the word is known.
TEST(EssaySpelling, TheOwnWordListIsSavedAndReadBack) {
    {
        EssayDesk desk(english());
        desk.files().faults('A').notReady = true;
        desk.pastInstructions();
        desk.script.type("Zrufield rocks").key(key(scan::F10)).key(key(scan::CtrlHome)).key(key(scan::F8))
            .key(characterKey('a'))
            .key(key(scan::End))
            .then([&] { EXPECT_EQ(foregroundAt(desk, 0), foregroundAt(desk, 9)); });
        desk.run();
        EXPECT_EQ(desk.file('B', "essay.dic"), "Zrufield\r\n");
        EXPECT_FALSE(desk.hasFile('A', "essay.dic"));
    }
    EssayDesk desk(english());
    desk.putFile('A', "essay.zru", "Zrufield Qwzx\r\n");
    desk.putFile('A', "essay.dic", "Zrufield\r\n");
    desk.pastInstructions();
    desk.script.then([&] {
        EXPECT_EQ(foregroundAt(desk, 0), foregroundAt(desk, 8));    // known from the list
        EXPECT_NE(foregroundAt(desk, 0), foregroundAt(desk, 9));    // "Qwzx" is not
    });
    desk.run();
}

TEST(EssaySpelling, SwitchedOffNothingIsMarked) {
    EssayDesk desk(english());
    desk.pastInstructions();
    desk.script.type("Teh quick").key(alt('S')).key(characterKey('O')).then([&] {
        EXPECT_EQ(foregroundAt(desk, 0), foregroundAt(desk, 4));
        EXPECT_EQ(desk.form().cmdSpellingOnOff.caption.text, "Spelling on");
    });
    desk.script.key(key(scan::F8)).then([&] { EXPECT_FALSE(desk.shows("Not in the dictionary")); });
    desk.run();
}

TEST(EssaySpelling, WithoutADictionaryTheMenuSaysSoAndTheEditorWorks) {
    EssayDesk desk;
    desk.pastInstructions();
    desk.script.type("Teh quick").key(alt('S')).then([&] {
        EXPECT_TRUE(desk.shows("No dictionary installed"));
        EXPECT_FALSE(desk.form().cmdNextWord.enabled);
    });
    desk.script.key(kEsc).key(key(scan::F8)).type("!");
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "Teh quick!");
}

}  // namespace
}  // namespace tov::essay_test
