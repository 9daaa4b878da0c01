// The word count in the window's frame, kept up to date change by change.
#include "essay/word_count.hpp"

#include <gtest/gtest.h>


#include "essay_desk.hpp"
#include "forms/text_buffer.hpp"
#include "forms/text_change.hpp"
#include "support/random_text.hpp"

namespace tov::essay {
namespace {

// The slow and simple answer: count all words before and after the change and subtract. The other
// way of counting is measured against it.
std::ptrdiff_t recounted(const std::string& before, const forms::TextChange& change) {
    std::string after = before;
    // Only the length of removed is used here, so a change must name the very text that stands at
    // its position, and at may not lie beyond the end.
    after.replace(change.at, change.removed.size(), change.inserted);
    // Both counts are made signed before the subtraction, since an unsigned difference would wrap
    // round when words are lost.
    return static_cast<std::ptrdiff_t>(countWords(after)) - static_cast<std::ptrdiff_t>(countWords(before));
}

std::ptrdiff_t counted(const std::string& before, const forms::TextChange& change) {
    std::string after = before;
    after.replace(change.at, change.removed.size(), change.inserted);
    // The buffer holds the text after the change. What was there before is known to
    // wordCountChange only through change.removed.
    return wordCountChange(change, forms::TextBuffer(after));
}

struct CountCase {
    const char* what;
    std::string text;
    // Filled in the order position, removed text, inserted text.
    forms::TextChange change;
    std::ptrdiff_t words;
};

class WordCountChange : public testing::TestWithParam<CountCase> {};

TEST_P(WordCountChange, IsTheDifferenceOfTheCounts) {
    const CountCase& c = GetParam();
    // Checks the row itself first, so a mistake in the table can be told from a mistake in
    // wordCountChange.
    EXPECT_EQ(recounted(c.text, c.change), c.words);
    EXPECT_EQ(counted(c.text, c.change), c.words);
}

// Two rows traced: " c d " put at 1 into "a b" gives "a c d  b", four words instead of two, so 2.
// An "x" over the blank of "one two" gives "onextwo", one word instead of two, so -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordCountChange,
    testing::Values(CountCase{"a letter that starts a word", "one ", {4, "", "t"}, 1},
                    CountCase{"a letter inside a word", "one", {1, "", "x"}, 0},
                    CountCase{"a blank that splits a word", "onetwo", {3, "", " "}, 1},
                    CountCase{"a deleted blank that joins two words", "one two", {3, " ", ""}, -1},
                    CountCase{"a line end that splits a word", "onetwo", {3, "", "\r\n"}, 1},
                    CountCase{"a pasted phrase between words", "a b", {1, "", " c d "}, 2},
                    CountCase{"a cut word with its blank", "one two three", {4, "two ", ""}, -1},
                    CountCase{"letters typed over a marked blank", "one two", {3, " ", "x"}, -1},
                    CountCase{"the whole text replaced", "one two", {0, "one two", "a b c"}, 1},
                    CountCase{"a tab separates", "one", {3, "", "\tx"}, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WordCountChange, RandomEditsFollowTheRecount) {
    // So few different characters make most edits touch a word's edge, and CR and LF can also turn
    // up apart from each other.
    test_support::RandomText random(23, "ab \t\r\n");
    auto pick = [&](std::size_t most) { return random.upTo(most); };
    auto someText = [&](std::size_t longest) { return random.text(longest); };
    for (int round = 0; round < 2000; ++round) {
        const std::string text = someText(12);
        const std::size_t at = pick(text.size());
        // The removed part is cut from the text itself, which keeps the change true to it. Both it
        // and the insertion may be empty.
        const forms::TextChange change{at, text.substr(at, pick(text.size() - at)), someText(5)};
        ASSERT_EQ(counted(text, change), recounted(text, change)) << "\"" << text << "\" at " << at;
    }
}

}  // namespace
}  // namespace tov::essay

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

// The frame's count after loading, typing, cutting, pasting and New is the count of the text.
TEST(WordCountInTheFrame, FollowsEveryKindOfChange) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "one two three\r\n");
    desk.pastInstructions();
    // Reads the text at the moment it is called, so one lambda serves after each step.
    auto countIsRight = [&] {
        EXPECT_EQ(desk.form().Form1.footer(), essay::wordCountText(essay::countWords(desk.form().txtEdit.text())))
            << desk.form().txtEdit.text();
    };
    desk.script.then(countIsRight).key(key(scan::CtrlEnd)).type(" four").then(countIsRight);
    // Four times Shift+Right marks "one ", and key 24 cuts it, which leaves "two three four".
    desk.script.key(key(scan::Home)).key(key(scan::ShiftRight)).key(key(scan::ShiftRight)).key(key(scan::ShiftRight))
        .key(key(scan::ShiftRight)).key(characterKey(24)).then(countIsRight);
    // Pasting twice at the end gives "two three fourone one ": the first paste joins a word, the
    // second starts one.
    desk.script.key(key(scan::End)).key(characterKey(22)).key(characterKey(22)).then(countIsRight);
    // Backspace takes the last blank, and the line end then splits "one" into "on" and "e", for
    // five words.
    desk.script.key(characterKey('\b')).key(key(scan::Left)).key(characterKey('\r')).then(countIsRight);
    // The first N picks New, the second answers No to the question about saving.
    desk.script.key(essay_test::alt('F')).key(characterKey('N')).key(characterKey('N')).then(countIsRight);
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "");
    // A fixed text, because the checks above build their expectation with wordCountText itself.
    EXPECT_EQ(desk.form().Form1.footer(), "0 words");
}

}  // namespace
}  // namespace tov::essay_test
