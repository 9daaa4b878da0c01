/*
 * Checks how a line of a print template is sorted into end of file, end of page or plain text, by
 * an exact, case-sensitive comparison at the start of the line.
 */
#include "printing/template_line.hpp"

#include <gtest/gtest.h>

namespace tov {
namespace {

TEST(TemplateLineKind, IsDecidedByTheFirstEightCharacters) {
    EXPECT_EQ(templateLineKind("END FILE"), TemplateLine::EndOfFile);
    EXPECT_EQ(templateLineKind("END FILE and the rest"), TemplateLine::EndOfFile);
    EXPECT_EQ(templateLineKind("END PAGE"), TemplateLine::EndOfPage);
    EXPECT_EQ(templateLineKind("END PAGE 2 OF 3"), TemplateLine::EndOfPage);
    // The second blank pushes the last letter out of the first eight characters, so the line is
    // text.
    EXPECT_EQ(templateLineKind("END  PAGE"), TemplateLine::Text);
    EXPECT_EQ(templateLineKind(" END PAGE"), TemplateLine::Text);
    EXPECT_EQ(templateLineKind("end page"), TemplateLine::Text);
    EXPECT_EQ(templateLineKind("END PAG"), TemplateLine::Text);
    EXPECT_EQ(templateLineKind(""), TemplateLine::Text);
}

}  // namespace
}  // namespace tov
