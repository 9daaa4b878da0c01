/*
 * Edits a text and checks that rows updated from the change equal the rows of a fresh layout of
 * the whole text, which serves as the reference. A plain string, the buffer and the kept rows go
 * through the same change together, and a difference between them fails the test. Fixed cases
 * cover single changes; random rounds carry the state on from edit to edit.
 */
#include "forms/text_rows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/random_text.hpp"

namespace tov::forms {
namespace {

// The count is compared first so that the indexing below stays in range of both.
bool sameRows(const TextRows& a, const std::vector<DisplayLine>& b) {
    if (a.count() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].next != b[i].next ||
            a[i].wrapped != b[i].wrapped)
            return false;
    return true;
}

// Applies `change` to `text` and to `rows`, and answers whether the rows kept up to date are
// those of laying the whole new text out.
testing::AssertionResult updatesLikeAFreshLayout(std::string& text, TextBuffer& buffer, TextRows& rows,
                                                 const TextChange& change) {
    text.replace(change.at, change.removed.size(), change.inserted);
    buffer.replace(change.at, change.removed.size(), change.inserted);
    // The rows are updated from the buffer as it is after the change, so the buffer has to be
    // replaced first.
    rows.update(buffer, change);
    if (buffer.str() != text) return testing::AssertionFailure() << "the buffer holds \"" << buffer.str() << '"';
    if (sameRows(rows, layoutText(text, rows.width()))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "after replacing \"" << change.removed << "\" at " << change.at
                                       << " by \"" << change.inserted << "\" in a text now of " << text.size()
                                       << " characters, width " << rows.width();
}

struct RowsCase {
    const char* what;
    std::string text;
    int width;
    TextChange change;
};

class KeptRows : public testing::TestWithParam<RowsCase> {};

TEST_P(KeptRows, MatchAFreshLayout) {
    std::string text = GetParam().text;
    TextBuffer buffer(text);
    TextRows rows;
    rows.layOut(buffer, GetParam().width);
    EXPECT_TRUE(updatesLikeAFreshLayout(text, buffer, rows, GetParam().change));
}

// Putting an LF at 3 after the CR in "ab\rcd" alters a line end that began before the change: "cd"
// now starts at 4, not 3. Six letters added to "one" make a word of nine, which at width 8 is cut
// after the eighth.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptRows,
    testing::Values(
        RowsCase{"typing at the end", "one two", 8, {7, "", "x"}},
        RowsCase{"a word grows onto the next row", "one two three four", 8, {3, "", "eeeeee"}},
        RowsCase{"a shorter word pulls the next word back", "one two three four", 8, {4, "two", "t"}},
        RowsCase{"a deleted character lets the line fit the row before", "abcd efgh", 5, {8, "h", ""}},
        RowsCase{"a new line end splits the paragraph", "one two three", 8, {3, "", "\r\n"}},
        RowsCase{"a joined paragraph wraps anew", "one\r\ntwo three", 8, {3, "\r\n", ""}},
        RowsCase{"an LF after a lone CR makes one line end", "ab\rcd", 8, {3, "", "\n"}},
        RowsCase{"a change far from the end moves the later rows", "a\r\nb\r\nc\r\nd", 8, {0, "a", "xyz"}},
        RowsCase{"the whole text replaced", "one two three", 4, {0, "one two three", "four"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Many small edits, near each other and far apart, of texts of blanks, letters and line ends
// at narrow widths, where rows wrap, join and split the most.
TEST(KeptRows, RandomEditsMatchAFreshLayout) {
    test_support::RandomText random(15, "ab  \r\n");
    auto pick = [&](std::size_t most) { return random.upTo(most); };
    auto someText = [&](std::size_t longest) { return random.text(longest); };
    for (int round = 0; round < 300; ++round) {
        std::string text = someText(40);
        TextBuffer buffer(text);
        TextRows rows;
        rows.layOut(buffer, static_cast<int>(pick(6)) + 1);
        std::size_t lastAt = 0;
        for (int edit = 0; edit < 30; ++edit) {
            // Two edits out of three land at or just after the last one, the others anywhere. The
            // place is capped at the end of the text: with 10 characters, 9 + 2 becomes 10.
            const std::size_t at = edit % 3 ? std::min(text.size(), lastAt + pick(2)) : pick(text.size());
            lastAt = at;
            // At most four characters, and no more than follow the place; the subtraction can't
            // wrap because the place does not lie past the end.
            const std::size_t removed = pick(std::min<std::size_t>(text.size() - at, 4));
            const TextChange change{at, text.substr(at, removed), someText(4)};
            // Stops at the first mismatch, as later edits build on these same rows.
            ASSERT_TRUE(updatesLikeAFreshLayout(text, buffer, rows, change));
            const std::size_t looked = pick(text.size());   // a look-up between changes
            ASSERT_EQ(rows.rowOf(looked), rowOf(layoutText(text, rows.width()), looked));
        }
    }
}

}  // namespace
}  // namespace tov::forms
