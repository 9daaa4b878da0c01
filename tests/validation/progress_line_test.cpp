/*
 * Calls the progress line writer directly on an engine without a data set and compares all 80
 * columns of row 1, so that stray characters on either side of the text also fail.
 */
#include <gtest/gtest.h>

#include "validation/check_pass_internals.hpp"
#include "validation/small_engine.hpp"

namespace tov {
namespace {

TEST(ProgressLine, ShowsTheFieldAndTheTotalInTheStandardNumberForm) {
    struct Case {
        CheckPassState::Kind kind;
        int field;
        const char* text;
    };
    for (const Case c : {Case{CheckPassState::Kind::Whole, 12, " CHECKING   12  /  700 "},
                         Case{CheckPassState::Kind::Page, 7, " CHECKING    7  /  700 "}}) {
        testing::SmallEngine small;
        Engine& e = small.engine();
        e.check.kind = c.kind;
        e.check.pageUnderCheck = 1;
        e.check.checkedField = c.field;
        writeProgressLine(e);
        // The text is 23 characters long, so it fills columns 25 to 47 and leaves 33 blanks behind
        // it. A one-digit field number keeps the same width.
        EXPECT_EQ(small.screenRow(1), std::string(24, ' ') + c.text + std::string(80 - 24 - std::string(c.text).size(), ' '));
    }
}

}  // namespace
}  // namespace tov
