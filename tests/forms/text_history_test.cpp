// Ctrl+Z and Ctrl+Y over every kind of change, and the bound of the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/clipboard.hpp"
#include "forms/text_editor.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

// A Ctrl+letter combination arrives as the control character whose code is the letter's place in
// the alphabet: Z is 26, Y 25, X 24, V 22 and C 3. Arrow and editing keys without a character are
// built from scan codes.
const console::Key kUndo = characterKey(26), kRedo = characterKey(25), kLeft = extendedKey(scan::Left),
                   kEnd = extendedKey(scan::End), kHome = extendedKey(scan::Home),
                   kShiftRight = extendedKey(scan::ShiftRight), kDel = extendedKey(scan::Del),
                   kBackspace = characterKey('\b'), kEnter = characterKey('\r'), kCut = characterKey(24),
                   kCopy = characterKey(3), kPaste = characterKey(22);

std::vector<console::Key> keys(std::initializer_list<std::vector<console::Key>> parts) {
    std::vector<console::Key> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
std::vector<console::Key> typed(const std::string& text) {
    std::vector<console::Key> all;
    for (char c : text) all.push_back(characterKey(c));
    return all;
}
std::vector<console::Key> times(int count, const console::Key& key) { return std::vector<console::Key>(count, key); }

struct UndoCase {
    // Tells the reader what the case shows. The test is named after the case's index instead,
    // since gtest names can't hold blanks or punctuation.
    const char* what;
    std::string text;
    std::size_t cursor;
    std::vector<console::Key> keys;
    std::string expectedText;
    std::size_t expectedCursor;
    std::pair<std::size_t, std::size_t> expectedMark;   // {cursor, cursor} when nothing is marked
};

class Undo : public testing::TestWithParam<UndoCase> {};

TEST_P(Undo, BringsBackTheTextTheCursorAndTheMark) {
    const UndoCase& c = GetParam();
    TextEditor editor;
    Clipboard clipboard;
    editor.setText(c.text);
    // Setting the text is itself a step that can be undone. If it were kept, the Ctrl+Z in
    // "nothing to undo changes nothing" would take the text back to the empty one.
    editor.forgetHistory();
    editor.placeCursor(c.cursor);
    for (const auto& key : c.keys) editor.apply(key, TextView{20, 3}, clipboard);
    EXPECT_EQ(editor.text(), c.expectedText);
    EXPECT_EQ(editor.cursor(), c.expectedCursor);
    EXPECT_EQ(editor.selection(), c.expectedMark);
}

// Typing "one two" makes two steps, "one " and "two": the blank goes with the word before it, so
// one undo leaves "one " with the cursor at 4. In the paste case "ab" grows to "abab" and then
// "ababab", and one undo removes only the second paste. In the cursor move case Left puts the
// cursor at 1, "c" makes "acb", and undo takes out the "c" alone.
INSTANTIATE_TEST_SUITE_P(
    Changes, Undo,
    testing::Values(
        UndoCase{"typing goes back a word at a time", "", 0, keys({typed("one two"), {kUndo}}), "one ", 4, {4, 4}},
        UndoCase{"and back to the start", "", 0, keys({typed("one two"), {kUndo, kUndo}}), "", 0, {0, 0}},
        UndoCase{"redo makes it again", "", 0, keys({typed("one two"), {kUndo, kUndo, kRedo, kRedo}}), "one two", 7,
                 {7, 7}},
        UndoCase{"a run of Backspace is one step", "abcdef", 6, keys({times(3, kBackspace), {kUndo}}), "abcdef", 6,
                 {6, 6}},
        UndoCase{"a run of Del is one step", "abcdef", 1, keys({times(3, kDel), {kUndo}}), "abcdef", 1, {1, 1}},
        UndoCase{"a cut comes back marked", "one two", 0, keys({times(4, kShiftRight), {kCut, kUndo}}), "one two", 4,
                 {0, 4}},
        UndoCase{"a cut made again", "one two", 0, keys({times(4, kShiftRight), {kCut, kUndo, kRedo}}), "two", 0,
                 {0, 0}},
        UndoCase{"a paste is one step", "ab", 0, keys({times(2, kShiftRight), {kCopy, kEnd, kPaste, kPaste, kUndo}}),
                 "abab", 4, {4, 4}},
        UndoCase{"typing over marked text brings the mark back", "hello world", 0,
                 keys({times(5, kShiftRight), typed("Xy"), {kUndo, kUndo}}), "hello world", 5, {0, 5}},
        UndoCase{"Enter is a step of its own", "ab", 2, keys({{kEnter}, typed("c"), {kUndo, kUndo}}), "ab", 2, {2, 2}},
        UndoCase{"a cursor move ends the step", "", 0, keys({typed("ab"), {kLeft}, typed("c"), {kUndo}}), "ab", 1,
                 {1, 1}},
        UndoCase{"a change after undo leaves nothing to redo", "", 0,
                 keys({typed("ab"), {kUndo}, typed("c"), {kRedo}}), "c", 1, {1, 1}},
        UndoCase{"nothing to undo changes nothing", "text", 2, keys({{kUndo, kUndo, kRedo}}), "text", 2, {2, 2}},
        UndoCase{"a line end taken by Backspace comes back whole", "ab\r\ncd", 4, keys({{kBackspace, kUndo}}),
                 "ab\r\ncd", 4, {4, 4}},
        UndoCase{"Home then Del: its own step", "ab", 2, keys({typed("c"), {kHome, kDel, kUndo}}), "abc", 0, {0, 0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A new text (New, Open) is a step too, and undoing it brings back the text it replaced.
TEST(Undo, ANewTextIsAStep) {
    TextEditor editor;
    Clipboard clipboard;
    editor.setText("old text");
    // A place that is neither the start nor the end, so that 3 after the undo can only come from
    // the recorded cursor.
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
    const auto saved = editor.version();
    editor.apply(characterKey('a'), TextView{20, 3}, clipboard);
    const auto typedA = editor.version();
    EXPECT_NE(typedA, saved);
    editor.apply(kUndo, TextView{20, 3}, clipboard);
    EXPECT_EQ(editor.version(), saved);
    editor.apply(kRedo, TextView{20, 3}, clipboard);
    EXPECT_EQ(editor.version(), typedA);
    // There is still only one step to undo, so a version that merely counted steps would take "ab"
    // for "a".
    editor.apply(characterKey('b'), TextView{20, 3}, clipboard);   // joins the step: a text of its own
    EXPECT_NE(editor.version(), typedA);
}

TEST(UndoHistory, KeepsTheNewestStepsWithinItsBound) {
    TextHistory history;
    // Each insertion begins where the last one ended, as in steady typing; the closing false keeps
    // them from being joined, or there would be too few steps to pass the bound.
    for (std::size_t i = 0; i < TextHistory::kMostSteps + 5; ++i)
        history.record({i, "", "x"}, {i, {}}, {i + 1, {}}, false);
    std::size_t undone = 0;
    const TextStep* oldest = nullptr;
    // Undo hands out steps newest first and null once none is left, so the last one seen is the
    // oldest that survived. It is read after the loop, so undone steps have to stay in place.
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
    const std::string megabyte(1u << 20, 'x');
    // Twenty steps of 1 MiB each must exceed kMostBytes for the bound to show; with a bound of 21
    // MiB or more the count expected below could not be reached.
    for (std::size_t i = 0; i < 20; ++i) history.record({0, "", megabyte}, {0, {}}, {0, {}}, false);
    std::size_t undone = 0;
    while (history.undo()) ++undone;
    EXPECT_EQ(undone, TextHistory::kMostBytes / megabyte.size());
    TextHistory huge;
    // One byte over the bound on its own: dropping steps until the total fits would leave nothing
    // to undo, so the newest one is exempt.
    huge.record({0, "", std::string(TextHistory::kMostBytes + 1, 'y')}, {0, {}}, {0, {}}, false);
    EXPECT_NE(huge.undo(), nullptr);
}

}  // namespace
}  // namespace tov::forms
