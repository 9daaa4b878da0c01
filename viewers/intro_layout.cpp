#include "viewers/intro_layout.hpp"

namespace tov {

namespace {

// INT(a / 2) of classic BASIC: the largest whole number not above it.
int halfRoundedDown(int a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }

int spacingFor(int lineCount) {
    if (lineCount <= 7) return 3;
    if (lineCount <= 12) return 2;
    return 1;
}

}  // namespace

IntroPageLayout introPageLayout(int lineCount) {
    IntroPageLayout layout;
    layout.lineCount = lineCount;
    layout.lineSpacing = spacingFor(lineCount);
    layout.topOffset = halfRoundedDown(25 - lineCount * layout.lineSpacing);
    return layout;
}

int typedColumn(int length, int i) { return halfRoundedDown(80 - length) + i; }

}  // namespace tov
