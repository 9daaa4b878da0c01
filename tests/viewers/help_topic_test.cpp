/*
 * Checks the page arithmetic of a help topic on bare line numbers, without a file or a screen. A
 * topic is a header line and a last line, with its text lines between them, ten to a page.
 */
#include "viewers/help_topic.hpp"

#include <gtest/gtest.h>

namespace tov {
namespace {

TEST(HelpTopic, HasTenTextLinesToAPage) {
    struct Case {
        int textLines;
        int pages;
    };
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}}) {
        const HelpTopic topic{7, 7 + c.textLines};
        EXPECT_EQ(topic.pageTotal(), c.pages) << c.textLines << " lines";
    }
}

TEST(HelpTopic, FindsThePageOfALine) {
    const HelpTopic topic{7, 37};
    EXPECT_EQ(topic.pageOfLine(8), 1);
    EXPECT_EQ(topic.pageOfLine(16), 1);
    EXPECT_EQ(topic.pageOfLine(17), 2);   // the last line of page 1: the header of page 2
    EXPECT_EQ(topic.pageOfLine(7 + 10 * 2), 3);
    EXPECT_EQ(topic.lineBeforePage(3), 27);
}

TEST(HelpTopic, EndsEachPageAtItsTenthLineOrTheTopicsLast) {
    const HelpTopic topic{7, 32};
    EXPECT_EQ(topic.lastLineOfPage(1), 17);
    EXPECT_EQ(topic.lastLineOfPage(2), 27);
    EXPECT_EQ(topic.lastLineOfPage(3), 32);   // five lines
}

// A last line equal to the header or before it both count as no text.
TEST(HelpTopic, WithoutTextLinesHasNoPages) {
    EXPECT_FALSE((HelpTopic{5, 5}.hasText()));
    EXPECT_FALSE((HelpTopic{5, 2}.hasText()));
    EXPECT_EQ((HelpTopic{5, 5}.pageTotal()), 0);
}

TEST(PageIndicator, SetsEachNumberBetweenBlanks) {
    EXPECT_EQ(pageIndicator(1, 3), " PAGE 1  OF 3 ");
    EXPECT_EQ(pageIndicator(10, 12), " PAGE 10  OF 12 ");
}

}  // namespace
}  // namespace tov
