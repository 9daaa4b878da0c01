/*
 * Tests the text editor without any screen: keys go into apply() together with a view and a
 * clipboard, and the tests look at the text, the cursor, the mark and the version that result.
 * Most of the behaviour stands in one table of EditCase rows, each starting from a fresh editor.
 * The later tests cover what a row cannot express, such as the return value of apply(), locked
 * text, versions and the bounds of the undo history.
 */
#include "forms/text_editor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/clipboard.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

// Ctrl with a letter arrives as the letter's place in the alphabet: Ctrl+C is 3, Ctrl+V is 22 and
// Ctrl+X is 24. Ctrl+Backspace is the character 127, not an extended key.
const console::Key kLeft = extendedKey(scan::Left), kRight = extendedKey(scan::Right), kUp = extendedKey(scan::Up),
                   kDown = extendedKey(scan::Down), kHome = extendedKey(scan::Home), kEnd = extendedKey(scan::End),
                   kDel = extendedKey(scan::Del), kIns = extendedKey(scan::Ins),
                   kShiftLeft = extendedKey(scan::ShiftLeft), kShiftRight = extendedKey(scan::ShiftRight),
                   kShiftHome = extendedKey(scan::ShiftHome), kShiftDown = extendedKey(scan::ShiftDown),
                   kCtrlHome = extendedKey(scan::CtrlHome), kCtrlEnd = extendedKey(scan::CtrlEnd),
                   kPgUp = extendedKey(scan::PgUp), kPgDn = extendedKey(scan::PgDn),
                   kBackspace = characterKey('\b'), kEnter = characterKey('\r'), kCut = characterKey(24),
                   kCopy = characterKey(3), kPaste = characterKey(22), kCtrlLeft = extendedKey(scan::CtrlLeft),
                   kCtrlRight = extendedKey(scan::CtrlRight), kShiftCtrlLeft = extendedKey(scan::ShiftCtrlLeft),
                   kShiftCtrlRight = extendedKey(scan::ShiftCtrlRight), kShiftCtrlHome = extendedKey(scan::ShiftCtrlHome),
                   kShiftCtrlEnd = extendedKey(scan::ShiftCtrlEnd), kCtrlDel = extendedKey(scan::CtrlDel),
                   kCtrlBackspace = characterKey(127);

// By the same count Ctrl+Y is 25 and Ctrl+Z is 26.
const console::Key kUndo = characterKey(26), kRedo = characterKey(25);

// Joins runs of keys into one script, so that a row can mix typed(), times() and single keys. A
// list of single keys needs braces of its own, as in keys({typed("ab"), {kUndo}}).
std::vector<console::Key> keys(std::initializer_list<std::vector<console::Key>> parts) {
    std::vector<console::Key> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
std::vector<console::Key> times(int count, const console::Key& key) { return std::vector<console::Key>(count, key); }

// Makes one key of each byte, so a line end has to be given as kEnter and not as "\r\n".
std::vector<console::Key> typed(const std::string& text) {
    std::vector<console::Key> keys;
    for (char c : text) keys.push_back(characterKey(c));
    return keys;
}

// No text is long enough for a mark at SIZE_MAX, so this value cannot be mistaken for a real
// expectation.
constexpr std::pair<std::size_t, std::size_t> kNotChecked{SIZE_MAX, SIZE_MAX};

// One row of the table: the starting text and cursor, the keys, and what must come out. Positions
// are byte offsets in which CR LF counts as two, so in "a\r\nb" the b is at 3 and its line end at
// 1.
struct EditCase {
    const char* what;
    std::string text;
    std::size_t cursor;
    std::vector<console::Key> keys;
    std::string expectedText;
    // For example, 8 in "abcd\r\nefgh" is column 2 of the second row, which starts at 6; Up keeps
    // the column and lands on 2. Down from 3 to the shorter "ef" ends at 6 + 2 = 8.
    std::size_t expectedCursor;
    // With nothing marked both ends equal the cursor, as in {4, 4}. An undone cut brings its mark
    // back, so the row expects {0, 4} with the cursor at 4.
    std::pair<std::size_t, std::size_t> expectedMark = kNotChecked;   // the marked text [from, to)
};

class Editing : public testing::TestWithParam<EditCase> {};

// A box of 10 columns and 2 rows.
TEST_P(Editing, KeysChangeTextAndCursor) {
    const EditCase& c = GetParam();
    TextEditor editor;
    Clipboard clipboard;
    editor.setText(c.text);
    // Setting a text is itself a step that can be undone. Without this call, a row with more undos
    // than changes would take back the starting text too.
    editor.forgetHistory();
    // Comes after setText because the position is limited to the text that is there.
    editor.placeCursor(c.cursor);
    // The width decides where rows wrap, and the height how far a page goes. At 10 columns "one
    // two three" breaks into "one two " and "three", so Down from 1 gives 8 + 1 = 9, and End from
    // 1 stops at 7, because 8 is on the next row. PgDn over a, b, c, d on lines of their own moves
    // two rows, from 0 to 6.
    for (const auto& key : c.keys) editor.apply(key, TextView{10, 2}, clipboard);
    EXPECT_EQ(editor.text(), c.expectedText);
    EXPECT_EQ(editor.cursor(), c.expectedCursor);
    // Rows without an expected mark check only the text and the cursor.
    if (c.expectedMark != kNotChecked) {
        EXPECT_EQ(editor.selection(), c.expectedMark);
    }
}

// Word moves pass over line ends and blanks: in "one\r\n  two" Ctrl+Right goes from 1 to the t at
// 7, and Ctrl+Del at 3 in "one\r\n two" takes CR, LF and the blank, leaving "onetwo". Typing is
// undone by words, so "one two" goes back to "one " and then to "". A cursor move starts a new
// step: "ab", Left, "c" makes "acb", and one undo gives "ab" with the cursor at 1. Tests are named
// by index because the descriptions hold blanks and signs that GoogleTest rejects in names.
INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    testing::Values(
        EditCase{"typing inserts", "ac", 1, typed("b"), "abc", 2},
        EditCase{"Ins switches to overtype", "abc", 0, {kIns, characterKey('x'), characterKey('y')}, "xyc", 2},
        EditCase{"overtype does not eat a line end", "a\r\nb", 1, {kIns, characterKey('x')}, "ax\r\nb", 2},
        EditCase{"Enter starts a new line", "ab", 1, {kEnter}, "a\r\nb", 3},
        EditCase{"Backspace takes CR LF as one", "a\r\nb", 3, {kBackspace}, "ab", 1},
        EditCase{"Del takes CR LF as one", "a\r\nb", 1, {kDel}, "ab", 1},
        EditCase{"Backspace at the start does nothing", "ab", 0, {kBackspace}, "ab", 0},
        EditCase{"Del at the end does nothing", "ab", 2, {kDel}, "ab", 2},
        EditCase{"Left steps over CR LF", "a\r\nb", 3, {kLeft}, "a\r\nb", 1},
        EditCase{"Right steps over CR LF", "a\r\nb", 1, {kRight}, "a\r\nb", 3},
        EditCase{"Up keeps the column", "abcd\r\nefgh", 8, {kUp}, "abcd\r\nefgh", 2},
        EditCase{"Down to a shorter line goes to its end", "abcd\r\nef", 3, {kDown}, "abcd\r\nef", 8},
        EditCase{"Down moves over wrapped rows", "one two three", 1, {kDown}, "one two three", 9},
        EditCase{"Home and End stay on the row", "one two three", 9, {kHome}, "one two three", 8},
        EditCase{"End of a wrapped row stops before the next row", "one two three", 1, {kEnd}, "one two three", 7},
        EditCase{"Ctrl+End and Ctrl+Home", "ab\r\ncd", 1, {kCtrlEnd}, "ab\r\ncd", 6},
        EditCase{"Ctrl+Home", "ab\r\ncd", 5, {kCtrlHome}, "ab\r\ncd", 0},
        EditCase{"PgDn moves one box of rows", "a\r\nb\r\nc\r\nd", 0, {kPgDn}, "a\r\nb\r\nc\r\nd", 6},
        EditCase{"PgUp moves back", "a\r\nb\r\nc\r\nd", 9, {kPgUp}, "a\r\nb\r\nc\r\nd", 3},
        EditCase{"typing replaces the marked text", "hello", 0, {kShiftRight, kShiftRight, characterKey('J')},
                 "Jllo", 1},
        EditCase{"Del removes the marked text", "hello", 5, {kShiftLeft, kShiftLeft, kDel}, "hel", 3},
        EditCase{"cut and paste move text", "hello world", 11,
                 {kShiftLeft, kShiftLeft, kShiftLeft, kShiftLeft, kShiftLeft, kCut, kHome, kPaste}, "worldhello ", 5},
        EditCase{"copy keeps the text and paste inserts a copy", "ab", 0, {kShiftRight, kCopy, kEnd, kPaste}, "aba", 3},
        EditCase{"marking over a line end copies it whole", "a\r\nb", 0, {kShiftDown, kCut}, "b", 0},
        EditCase{"a plain move drops the mark", "abc", 0, {kShiftRight, kRight, kDel}, "ab", 2},
        EditCase{"Shift+Home marks to the row start", "abc", 3, {kShiftHome, kCut}, "", 0},
        EditCase{"paste with an empty clipboard does nothing", "ab", 1, {kPaste}, "ab", 1},
        EditCase{"control characters are not typed", "ab", 1, {characterKey(1), characterKey('\t')}, "ab", 1},
        EditCase{"code page 437 letters are typed", "", 0, {characterKey('\x81')}, "\x81", 1},
        EditCase{"Ctrl+Right goes to the next word", "one two", 1, {kCtrlRight}, "one two", 4},
        EditCase{"Ctrl+Right at a paragraph's end goes to the next one's first word", "one\r\n  two", 1,
                 {kCtrlRight}, "one\r\n  two", 7},
        EditCase{"Ctrl+Right after the last word goes to the end", "one  ", 1, {kCtrlRight}, "one  ", 5},
        EditCase{"Ctrl+Left goes to the start of the word", "one two", 6, {kCtrlLeft}, "one two", 4},
        EditCase{"Ctrl+Left at a paragraph's start goes to the word before", "one two\r\nthree", 9, {kCtrlLeft},
                 "one two\r\nthree", 4},
        EditCase{"Ctrl+Left at the start stays", "one", 0, {kCtrlLeft}, "one", 0},
        EditCase{"Shift+Ctrl+Right marks a word", "one two", 0, {kShiftCtrlRight, characterKey('x')}, "xtwo", 1},
        EditCase{"Shift+Ctrl+Left marks back to the word's start", "one two", 7, {kShiftCtrlLeft, kCut}, "one ", 4},
        EditCase{"Shift+Ctrl+End marks to the end", "one\r\ntwo", 2, {kShiftCtrlEnd, kDel}, "on", 2},
        EditCase{"Shift+Ctrl+Home marks to the start", "one\r\ntwo", 6, {kShiftCtrlHome, kDel}, "wo", 0},
        EditCase{"Ctrl+Del deletes to the next word", "one two", 0, {kCtrlDel}, "two", 0},
        EditCase{"Ctrl+Del at a paragraph's end joins the next paragraph", "one\r\n two", 3, {kCtrlDel}, "onetwo", 3},
        EditCase{"Ctrl+Backspace deletes back to the word's start", "one two", 7, {kCtrlBackspace}, "one ", 4},
        EditCase{"Ctrl+Backspace at a paragraph's start takes the word before", "one\r\ntwo", 5, {kCtrlBackspace},
                 "two", 0},
        EditCase{"Ctrl+Backspace takes the marked text only", "one two", 7, {kShiftLeft, kCtrlBackspace}, "one tw",
                 6},
        // Ctrl+Z and Ctrl+Y over every kind of change: the text, the cursor and the mark come back.
        EditCase{"typing goes back a word at a time", "", 0, keys({typed("one two"), {kUndo}}), "one ", 4, {4, 4}},
        EditCase{"and back to the start", "", 0, keys({typed("one two"), {kUndo, kUndo}}), "", 0, {0, 0}},
        EditCase{"redo makes it again", "", 0, keys({typed("one two"), {kUndo, kUndo, kRedo, kRedo}}), "one two", 7,
                 {7, 7}},
        EditCase{"a run of Backspace is one step", "abcdef", 6, keys({times(3, kBackspace), {kUndo}}), "abcdef", 6,
                 {6, 6}},
        EditCase{"a run of Del is one step", "abcdef", 1, keys({times(3, kDel), {kUndo}}), "abcdef", 1, {1, 1}},
        EditCase{"a cut comes back marked", "one two", 0, keys({times(4, kShiftRight), {kCut, kUndo}}), "one two", 4,
                 {0, 4}},
        EditCase{"a cut made again", "one two", 0, keys({times(4, kShiftRight), {kCut, kUndo, kRedo}}), "two", 0,
                 {0, 0}},
        EditCase{"a paste is one step", "ab", 0, keys({times(2, kShiftRight), {kCopy, kEnd, kPaste, kPaste, kUndo}}),
                 "abab", 4, {4, 4}},
        EditCase{"typing over marked text brings the mark back", "hello world", 0,
                 keys({times(5, kShiftRight), typed("Xy"), {kUndo, kUndo}}), "hello world", 5, {0, 5}},
        EditCase{"Enter is a step of its own", "ab", 2, keys({{kEnter}, typed("c"), {kUndo, kUndo}}), "ab", 2, {2, 2}},
        EditCase{"a cursor move ends the step", "", 0, keys({typed("ab"), {kLeft}, typed("c"), {kUndo}}), "ab", 1,
                 {1, 1}},
        EditCase{"a change after undo leaves nothing to redo", "", 0,
                 keys({typed("ab"), {kUndo}, typed("c"), {kRedo}}), "c", 1, {1, 1}},
        EditCase{"nothing to undo changes nothing", "text", 2, keys({{kUndo, kUndo, kRedo}}), "text", 2, {2, 2}},
        EditCase{"a line end taken by Backspace comes back whole", "ab\r\ncd", 4, keys({{kBackspace, kUndo}}),
                 "ab\r\ncd", 4, {4, 4}},
        EditCase{"Home then Del: its own step", "ab", 2, keys({typed("c"), {kHome, kDel, kUndo}}), "abc", 0, {0, 0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// apply() answers true only when the text itself changed, which makes a move, a paste from an
// empty clipboard and a Backspace at the start all false.
TEST(Editing, AnswersWhetherTheTextChanged) {
    TextEditor editor;
    Clipboard clipboard;
    editor.setText("ab");
    EXPECT_FALSE(editor.apply(kRight, {10, 2}, clipboard));
    EXPECT_FALSE(editor.apply(kPaste, {10, 2}, clipboard));
    EXPECT_TRUE(editor.apply(characterKey('x'), {10, 2}, clipboard));
    EXPECT_TRUE(editor.apply(kBackspace, {10, 2}, clipboard));
    // At position 0 Backspace has nothing to take, so even an editing key answers false.
    editor.placeCursor(0);
    EXPECT_FALSE(editor.apply(kBackspace, {10, 2}, clipboard));
}

TEST(Editing, LockedTextMovesAndCopiesButNeverChanges) {
    TextEditor editor;
    Clipboard clipboard;
    editor.setText("abc");
    // Locked only after setText, so the test does not depend on whether a locked editor takes a
    // new text.
    editor.setLocked(true);
    // The order matters: Shift+Right marks the "a" before the cut is tried, so the cut is refused
    // with text marked and not for want of a mark.
    for (const auto& key : {characterKey('x'), kDel, kEnter, kShiftRight, kCut, kPaste})
        EXPECT_FALSE(editor.apply(key, {10, 2}, clipboard));
    EXPECT_EQ(editor.text(), "abc");
    // The mark from the loop is still there, since the refused cut and paste did not drop it, and
    // so the copy takes "a".
    editor.apply(kCopy, {10, 2}, clipboard);
    EXPECT_EQ(clipboard.text(), "a");
}

TEST(Editing, ThePlacedCursorNeverSplitsALineEnd) {
    TextEditor editor;
    editor.setText("a\r\nb");
    // Offset 2 lies between CR and LF. The cursor goes back to 1, before the pair, because an edit
    // from there would tear the line end apart.
    editor.placeCursor(2);
    EXPECT_EQ(editor.cursor(), 1u);
    // A position past the end is cut down to the length of the text, which is 4 with CR and LF
    // counted.
    editor.placeCursor(99);
    EXPECT_EQ(editor.cursor(), 4u);
}

// The history of Ctrl+Z and Ctrl+Y: new texts, versions and its bound.

// A new text (New, Open) is a step too, and undoing it brings back the text it replaced.
TEST(Undo, ANewTextIsAStep) {
    TextEditor editor;
    Clipboard clipboard;
    editor.setText("old text");
    // Moves the cursor off the start, so that the undo can show that it restores the old cursor
    // and not just the old text.
    editor.placeCursor(3);
    editor.setText("new");
    EXPECT_TRUE(editor.apply(kUndo, TextView{20, 3}, clipboard));
    EXPECT_EQ(editor.text(), "old text");
    EXPECT_EQ(editor.cursor(), 3u);
    EXPECT_TRUE(editor.apply(kRedo, TextView{20, 3}, clipboard));
    EXPECT_EQ(editor.text(), "new");
}

// The same text has the same version whether reached by undoing or redoing.
TEST(Undo, TheVersionFollowsTheText) {
    TextEditor editor;
    Clipboard clipboard;
    // The version of the still empty text. A version kept like this compares equal again as soon
    // as undo leads back to that text, so the texts themselves need not be compared.
    const auto saved = editor.version();
    editor.apply(characterKey('a'), TextView{20, 3}, clipboard);
    const auto typedA = editor.version();
    EXPECT_NE(typedA, saved);
    editor.apply(kUndo, TextView{20, 3}, clipboard);
    EXPECT_EQ(editor.version(), saved);
    // Redo must give back the version that typing gave, not a new one, or a text saved after the
    // "a" would seem changed.
    editor.apply(kRedo, TextView{20, 3}, clipboard);
    EXPECT_EQ(editor.version(), typedA);
    editor.apply(characterKey('b'), TextView{20, 3}, clipboard);   // joins the step: a text of its own
    EXPECT_NE(editor.version(), typedA);
}

TEST(UndoHistory, KeepsTheNewestStepsWithinItsBound) {
    TextHistory history;
    // Records five steps more than the history holds. Each step has its own number as its
    // position, so the position later tells which steps survived. The final false keeps each
    // record a step of its own; joined steps would spoil the count.
    for (std::size_t i = 0; i < TextHistory::kMostSteps + 5; ++i)
        history.record({i, "", "x"}, {i, {}}, {i + 1, {}}, false);
    std::size_t undone = 0;
    const TextStep* oldest = nullptr;
    // undo() walks from the newest step to the oldest and returns null when none is left, so the
    // last pointer kept is the oldest step. It is read after the loop, which relies on undone
    // steps staying in the history.
    while (const TextStep* step = history.undo()) {
        oldest = step;
        ++undone;
    }
    EXPECT_EQ(undone, TextHistory::kMostSteps);
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->change.at, 5u);   // the five oldest were dropped
}

TEST(UndoHistory, KeepsAtMostItsBytesButAlwaysTheLastStep) {
    TextHistory history;
    // 2^20 bytes, so that a few steps reach the bound on bytes long before the bound on their
    // number matters.
    const std::string megabyte(1u << 20, 'x');
    for (std::size_t i = 0; i < 20; ++i) history.record({0, "", megabyte}, {0, {}}, {0, {}}, false);
    std::size_t undone = 0;
    while (history.undo()) ++undone;
    // The quotient, rounded down, is the number of whole steps that fit. The check means something
    // only while kMostBytes is below the 20 megabytes recorded.
    EXPECT_EQ(undone, TextHistory::kMostBytes / megabyte.size());
    TextHistory huge;
    // A single step one byte over the bound. Dropping it would leave the latest change without an
    // undo, so the newest step stays whatever its size.
    huge.record({0, "", std::string(TextHistory::kMostBytes + 1, 'y')}, {0, {}}, {0, {}}, false);
    EXPECT_NE(huge.undo(), nullptr);
}

}  // namespace
}  // namespace tov::forms
