/*
 * Checks where the lines of an intro page go, as plain arithmetic without a screen. The number of
 * lines on a page decides the spacing, the first row and whether the page is typed out; a typed
 * line's column follows from its length.
 */
#include "viewers/intro_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tov {
namespace {

std::vector<int> rowsOf(int lineCount) {
    const IntroPageLayout layout = introPageLayout(lineCount);
    std::vector<int> rows;
    for (int k = 1; k <= lineCount; ++k) rows.push_back(layout.rowOfLine(k));
    return rows;
}

TEST(IntroPageLayout, SpreadsFewLinesWideAndManyClose) {
    // Up to seven lines stand three rows apart, ten and twelve lines two apart, and from 13 on
    // they are close together. Thirteen lines take rows 7 to 19; 24 lines take rows 1 to 24 and
    // leave row 25 free.
    EXPECT_EQ(rowsOf(5), (std::vector<int>{8, 11, 14, 17, 20}));
    EXPECT_EQ(rowsOf(7), (std::vector<int>{5, 8, 11, 14, 17, 20, 23}));
    EXPECT_EQ(rowsOf(10), (std::vector<int>{4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
    EXPECT_EQ(rowsOf(12), (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}));
    EXPECT_EQ(rowsOf(13).front(), 7);
    EXPECT_EQ(rowsOf(13).back(), 19);
    EXPECT_EQ(rowsOf(24).front(), 1);
    EXPECT_EQ(rowsOf(24).back(), 24);
}

TEST(IntroPageLayout, TypesPagesOfFewerThanEightLines) {
    EXPECT_TRUE(introPageLayout(7).typed());
    EXPECT_FALSE(introPageLayout(8).typed());
}

TEST(TypedColumn, CentresTheLine) {
    // (80 - 10) / 2 = 35 blanks stand before the text, which starts one column further.
    EXPECT_EQ(typedColumn(10, 1), 36);
    EXPECT_EQ(typedColumn(11, 1), 35);   // INT(69 / 2) = 34
    EXPECT_EQ(typedColumn(80, 1), 1);
    // INT rounds down. A division that cuts towards zero would give 0 here and so column 1.
    EXPECT_EQ(typedColumn(81, 1), 0);    // INT(-1 / 2) = -1: no column for it
}

}  // namespace
}  // namespace tov
