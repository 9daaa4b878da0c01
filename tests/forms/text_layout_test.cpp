/*
 * Lays texts out at a given width and compares the rows with the expected ones, then looks offsets
 * up in the rows. Each row is a start and a length into the text, so the tests cut what is shown
 * out of the original. Line ends lie between rows and are not part of what a row shows, while the
 * blank a row breaks after stays in it.
 */
#include "forms/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tov::forms {
namespace {

std::vector<std::string> shownRows(const std::string& text, int width) {
    std::vector<std::string> rows;
    for (const DisplayLine& row : layoutText(text, width)) rows.push_back(text.substr(row.start, row.length));
    return rows;
}

struct WrapCase {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> rows;
};

class WordWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, ShowsTheRows) {
    EXPECT_EQ(shownRows(GetParam().text, GetParam().width), GetParam().rows);
}

// At width 8 "one two three" breaks after the blank at offset 7, so "three" starts at 8; twelve
// letters at width 5 give rows of 5, 5 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    testing::Values(WrapCase{"empty text is one empty row", "", 10, {""}},
                    WrapCase{"a line that fits stays whole", "0123456789", 10, {"0123456789"}},
                    WrapCase{"breaks after the last blank that fits", "one two three", 8, {"one two ", "three"}},
                    WrapCase{"a word longer than the box is cut", "abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
                    WrapCase{"CR LF ends a line", "ab\r\ncd", 10, {"ab", "cd"}},
                    WrapCase{"a closing CR LF leaves an empty last row", "ab\r\n", 10, {"ab", ""}},
                    WrapCase{"a lone CR ends a line too", "ab\rcd\r", 10, {"ab", "cd", ""}},
                    WrapCase{"a lone LF is an ordinary character", "ab\ncd", 10, {"ab\ncd"}},
                    WrapCase{"zero width counts as one", "ab", 0, {"a", "b"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WordWrap, RowOfFindsTheRowOfEveryOffset) {
    const std::string text = "one two three\r\nfour";
    const auto rows = layoutText(text, 8);   // "one two ", "three", "four"
    EXPECT_EQ(rowOf(rows, 0), 0u);
    EXPECT_EQ(rowOf(rows, 7), 0u);
    EXPECT_EQ(rowOf(rows, 8), 1u);    // the first letter of "three" starts the second row
    EXPECT_EQ(rowOf(rows, 13), 1u);   // after "three", before its CR LF
    EXPECT_EQ(rowOf(rows, 15), 2u);
    EXPECT_EQ(rowOf(rows, text.size()), 2u);
    // Row 0 covers offsets 0 to 7, and 8 would already be row 1; row 1 covers 8 to 12 but also
    // takes the cursor at 13, in front of its CR LF.
    EXPECT_EQ(lastCursorOffset(rows[0]), 7u);    // a wrapped row ends before the next row begins
    EXPECT_EQ(lastCursorOffset(rows[1]), 13u);
}

}  // namespace
}  // namespace tov::forms
