// Rule 06 inside a check pass: the description of the code in the source field.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/dos_error.hpp"
#include "engine/messages.hpp"
#include "validation/small_engine.hpp"

namespace tov {
namespace {

using testing::FieldSpec;
using testing::SmallEngine;

// The rule's parameters 00915 carry the source field 009 and the table number 15, so this value,
// the parameters and the file name CODE15.ZRU have to change together.
constexpr int kSource = 9;
constexpr int kDescription = 10;

class DescriptionRule : public ::testing::Test {
protected:
    void SetUp() override {
        small.define(kSource, FieldSpec{"20", "999", 2, 5, 2});
        small.define(kDescription, FieldSpec{"06", "00915", 10, 5, 10});
        // A record is the 2-character code plus the 10-character description, 12 bytes. The first
        // record holds the number of entries, 4. Longer text is cut at 12, so US ends up with
        // UNITED STA, and DE has a blank description.
        small.writeRecords("CODE15.ZRU", 12, {"4", "CACANADA", "DE          ", "MXMEXICO", "USUNITED STATES"});
        small.engine().messages[static_cast<std::size_t>(messageSlot(193))] =
            std::string("CODE NOT FOUND").append(66, ' ');
    }
    // The check itself fills the description and rewrites the source answer, so call this before
    // reading either back.
    std::string verdict() { return testing::describe(small.check(kDescription)); }
    SmallEngine small;
};

TEST_F(DescriptionRule, FillsTheDescriptionOfACodeTypedInLowerCase) {
    small.answer(kSource, "mx");
    EXPECT_EQ(verdict(), "accept");
    EXPECT_EQ(small.answerOf(kSource), "MX");
    EXPECT_EQ(small.answerOf(kDescription), "MEXICO    ");
    EXPECT_EQ(small.screenRow(5).substr(10, 10), "MEXICO    ");
}

TEST_F(DescriptionRule, FindsTheFirstAndTheLastEntry) {
    small.answer(kSource, "CA");
    EXPECT_EQ(verdict(), "accept");
    EXPECT_EQ(small.answerOf(kDescription), "CANADA    ");
    small.answer(kSource, "US");
    EXPECT_EQ(verdict(), "accept");
    EXPECT_EQ(small.answerOf(kDescription), "UNITED STA");
}

TEST_F(DescriptionRule, AnUnknownCodeHandsTheSourceFieldBackWithoutAReport) {
    small.answer(kSource, "x");
    const Verdict v = small.check(kDescription);
    EXPECT_TRUE(v.suspended());
    // The pass does not go on to a report: the active field is drawn again, and that is now the
    // source, where the code can be retyped.
    EXPECT_EQ(v.resume, Step::DrawActiveField);
    EXPECT_EQ(small.engine().currentField, kSource);
    EXPECT_EQ(small.answerOf(kSource), "X ");   // capitalised and padded to the code length
    EXPECT_EQ(small.screenRow(2).substr(0, 14), "CODE NOT FOUND");
    EXPECT_EQ(small.backend().beeps(), 1);
}

TEST_F(DescriptionRule, ABlankDescriptionFailsOnTheSourceField) {
    small.answer(kSource, "DE");
    // DE is in the table, but its ten blanks count as no description. The message is given for
    // field 9, not for the field under check.
    EXPECT_EQ(verdict(), "193 on 9");
}

TEST_F(DescriptionRule, IsSkippedForAPageNotOnScreenAndForAnEmptySource) {
    // Without its table the rule throws as soon as it searches, so an accept here shows that it
    // stopped before opening the file.
    std::filesystem::remove(small.programDiskette() / "CODE15.ZRU");
    EXPECT_EQ(verdict(), "accept");
    small.answer(kSource, "CA");
    small.engine().pageShown = 2;
    EXPECT_EQ(verdict(), "accept");
    EXPECT_EQ(small.answerOf(kDescription), "");
}

TEST_F(DescriptionRule, AMissingTableIsAFileErrorAndCreatesNoFile) {
    std::filesystem::remove(small.programDiskette() / "CODE15.ZRU");
    small.answer(kSource, "CA");
    EXPECT_THROW(small.check(kDescription), console::DosError);
    EXPECT_FALSE(std::filesystem::exists(small.programDiskette() / "CODE15.ZRU"));
}

TEST_F(DescriptionRule, ATableCountingNoEntriesFindsNoCode) {
    // The count in the first record limits the search: with 0 the CA record behind it is not
    // found.
    small.writeRecords("CODE15.ZRU", 12, {"0", "CACANADA"});
    small.answer(kSource, "CA");
    EXPECT_TRUE(small.check(kDescription).suspended());
}

TEST(DescriptionTable, FindsEveryOneOf8191Entries) {
    SmallEngine small;
    small.define(kSource, FieldSpec{"20", "999", 4, 5, 2});
    small.define(kDescription, FieldSpec{"06", "00915", 6, 5, 10});
    std::string bytes = std::string("8191").append(6, ' ');
    // Each record is 10 bytes, a 4-digit hexadecimal code and a 6-character description, matching
    // the widths 4 and 6 above. Entry 1 is 0002D00001 and entry 8191 is 3FFED08191, so the codes
    // ascend.
    for (int k = 1; k <= 8191; ++k) {
        char record[11];
        std::snprintf(record, sizeof record, "%04XD%05d", k * 2, k);
        bytes += record;
    }
    small.writeFile("CODE15.ZRU", bytes);
    for (int k = 1; k <= 8191; k += 1) {
        char code[5];
        std::snprintf(code, sizeof code, "%04X", k * 2);
        small.answer(kSource, code);
        ASSERT_TRUE(small.check(kDescription).accepted()) << code;
        char description[7];
        std::snprintf(description, sizeof description, "D%05d", k);
        ASSERT_EQ(small.answerOf(kDescription), description);
    }
}

}  // namespace
}  // namespace tov
