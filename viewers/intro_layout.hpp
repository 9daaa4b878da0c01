#pragma once

namespace tov {

inline constexpr int kMaxIntroPages = 6;
inline constexpr int kMaxIntroLines = 24;   // row 25 holds the prompt

// Where the lines of an intro page go. Pages of fewer than eight lines are typed centred,
// longer ones printed from column 2; the fewer the lines, the wider their spacing.
struct IntroPageLayout {
    int lineCount = 0;
    int lineSpacing = 3;
    int topOffset = 0;

    bool typed() const { return lineCount < 8; }
    int rowOfLine(int k) const { return topOffset + k * lineSpacing; }
};

IntroPageLayout introPageLayout(int lineCount);

// The column of character i (1-based) of a typed line of `length` characters.
int typedColumn(int length, int i);

}  // namespace tov
