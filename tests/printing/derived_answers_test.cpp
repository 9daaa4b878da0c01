/*
 * Checks the answers that fillDerivedAnswers computes from other answers in the same Answers
 * object. Field 92 decides the text in 391, and fields 42 and 45 decide the country in 392.
 */
#include "printing/derived_answers.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

struct AidCase {
    std::string aidWanted;
    std::string description;
};

TEST(DerivedAnswers, DescribeTheFinancialAidAskedFor) {
    // The comparison is exact: "1 " with a trailing blank does not count as "1".
    for (const AidCase& c : {AidCase{"1", "Federal, state and university financial aid"},
                             AidCase{"2", "Financing programs only"},
                             AidCase{"3", "as before"},
                             AidCase{"1 ", "as before"},
                             AidCase{"", "as before"}}) {
        Answers answers;
        // A text set beforehand tells a field left alone from one that was emptied.
        answers.set(391, "as before");
        answers.set(92, c.aidWanted);
        fillDerivedAnswers(answers);
        EXPECT_EQ(answers[391], c.description) << "answer 92 = \"" << c.aidWanted << "\"";
    }
}

TEST(DerivedAnswers, NameTheCountryOfTheHomeAddress) {
    Answers answers;
    answers.set(45, "MEXICO");
    answers.set(42, "X");
    fillDerivedAnswers(answers);
    // The X in 42 takes precedence over the country in 45.
    EXPECT_EQ(answers[392], "United States of America");

    answers.set(42, "x");   // the comparison is case-sensitive
    fillDerivedAnswers(answers);
    EXPECT_EQ(answers[392], "MEXICO");

    // Unlike 391, field 392 is overwritten even with nothing to name, so MEXICO must not remain.
    answers.set(42, "");
    answers.set(45, "");
    fillDerivedAnswers(answers);
    EXPECT_EQ(answers[392], "");
}

}  // namespace
}  // namespace tov
