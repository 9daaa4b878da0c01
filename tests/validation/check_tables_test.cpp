// The four table rules over check tables written on the program diskette.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/dos_error.hpp"
#include "validation/small_engine.hpp"

namespace tov {
namespace {

using testing::FieldSpec;
using testing::SmallEngine;

// Runs the table rules against small tables that each test writes to the program diskette, and
// compares the verdict as text: "accept", or a number and the field the failure is reported on, as
// in "193 on 10". A fixture defines one field whose type selects the rule, writes a table, and the
// tests then set answers and check that field. Every test gets a new engine, but within a test the
// answers stay until they are changed, so later checks build on earlier ones. A check can also
// change the answer itself, as the padding tests show.
std::string verdictOf(SmallEngine& small, int field) { return testing::describe(small.check(field)); }

// CODE00.QSV: 42-character records, the count in record 1, seven-character codes.
class Code00Rule : public ::testing::Test {
protected:
    void SetUp() override {
        small.define(10, FieldSpec{"22", "000", 7});
        // Record 1 is the count, so the first code is in record 2. The codes stand in ascending
        // order.
        small.writeRecords("CODE00.QSV", 42, {"3", "0001234SOME SCHOOL", "0012000OTHER", "1234567LAST"});
    }
    SmallEngine small;
};

TEST_F(Code00Rule, PadsTheAnswerWithZerosToTheFieldWidthAndFindsIt) {
    small.answer(10, "1234");
    EXPECT_EQ(verdictOf(small, 10), "accept");
    EXPECT_EQ(small.answerOf(10), "0001234");
}

// The answer is rewritten before the verdict is known: 999 stays as 0000999 although the check
// refuses it.
TEST_F(Code00Rule, KeepsThePaddingWhenTheCodeIsNotFound) {
    small.answer(10, "999");
    EXPECT_EQ(verdictOf(small, 10), "193 on 10");
    EXPECT_EQ(small.answerOf(10), "0000999");
}

TEST_F(Code00Rule, FindsTheLastEntryAndAcceptsAnEmptyAnswerUnread) {
    small.answer(10, "1234567");
    EXPECT_EQ(verdictOf(small, 10), "accept");
    small.answer(10, "");
    // With the table gone, a check that tried to read it could not accept; the empty answer has to
    // be settled before the file is opened.
    std::filesystem::remove(small.programDiskette() / "CODE00.QSV");
    EXPECT_EQ(verdictOf(small, 10), "accept");
}

TEST(Code00Table, FindsEveryOneOf511Entries) {
    SmallEngine small;
    // The answers below are typed without leading zeros, so each lookup depends on padding to the
    // width of 7 given here.
    small.define(10, FieldSpec{"22", "000", 7});
    // Three digits and 39 blanks fill the first record to its 42 characters.
    std::string bytes = std::string("511").append(39, ' ');
    for (int k = 1; k <= 511; ++k) {
        // Seven digits and 35 characters of text make 42, plus one for the terminating zero.
        char record[43];
        std::snprintf(record, sizeof record, "%07d%-35s", k * 3, "ENTRY");
        bytes += record;
    }
    small.writeFile("CODE00.QSV", bytes);
    for (int k = 1; k <= 511; ++k) {
        // Codes are multiples of 3, from 3 to 1533, so a position in the table is never its own
        // code.
        small.answer(10, std::to_string(k * 3));
        ASSERT_EQ(verdictOf(small, 10), "accept") << "code " << k * 3;
    }
}

TEST(Code00Table, AMissingTableIsAFileErrorAndLeavesNoFileBehind) {
    SmallEngine small;
    small.define(10, FieldSpec{"22", "000", 7});
    small.answer(10, "1234");
    try {
        small.check(10);
        FAIL() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), console::dos::FileNotFound);
    }
    // The failed lookup must not create the missing table as a side effect.
    EXPECT_FALSE(std::filesystem::exists(small.programDiskette() / "CODE00.QSV"));
}

TEST(Code00Table, ANonsenseCountFindsNothingAndReadsNoRecordBeforeTheFirst) {
    SmallEngine small;
    small.define(10, FieldSpec{"22", "000", 7});
    // Negative, zero, not a number, and too long for an integer. The table does hold code 0001234,
    // so it is the count that makes the lookup fail.
    for (const char* count : {"-500", "0", "XYZ", "99999999999999999999999999999999"}) {
        small.writeRecords("CODE00.QSV", 42, {count, "0001234A"});
        small.answer(10, "1234");
        EXPECT_EQ(verdictOf(small, 10), "193 on 10") << "count " << count;
    }
}

// CHECK1.QSV: code (1-5), fields A (6-7) and B (8-9), field digit C (10).
class Check1Rule : public ::testing::Test {
protected:
    void SetUp() override {
        small.define(70, FieldSpec{"30", ""});
        small.writeRecords("CHECK1.QSV", 10,
                           {"4", "0202156580", "0206157590", "0501159000", "0700112137"});
    }
    // Answers from an earlier call in the same test remain, so a later call names only what
    // changes; an empty text clears a field.
    std::string verdictWith(std::vector<std::pair<int, std::string>> answers) {
        for (const auto& [field, text] : answers) small.answer(field, text);
        return verdictOf(small, 70);
    }
    SmallEngine small;
};

TEST_F(Check1Rule, ReportsEveryFailureOnField54) {
    EXPECT_EQ(verdictWith({}), "228 on 54");                      // field 32 empty
    EXPECT_EQ(verdictWith({{32, "99999"}}), "228 on 54");         // not in the table
    // Code 02021 is in the table, but its fields 56 and 58 are both empty.
    EXPECT_EQ(verdictWith({{32, "02021"}}), "228 on 54");         // neither A nor B answered
}

TEST_F(Check1Rule, Code02021WithField56NeedsField2) {
    EXPECT_EQ(verdictWith({{32, "02021"}, {56, "X"}}), "241 on 54");
    EXPECT_EQ(verdictWith({{2, "X"}}), "accept");
    // Field 2 is still answered from the line before; only the switch from field 56 to field 58 is
    // new.
    EXPECT_EQ(verdictWith({{56, ""}, {58, "X"}}), "accept");       // field 2 answers for field 58 too
}

TEST_F(Check1Rule, Code02021WithField58NeedsField2Or3) {
    EXPECT_EQ(verdictWith({{32, "02021"}, {58, "X"}}), "242 on 54");
    EXPECT_EQ(verdictWith({{3, "X"}}), "accept");
}

TEST_F(Check1Rule, FieldDigitCNamesAFieldThatMustBeAnswered) {
    EXPECT_EQ(verdictWith({{32, "05011"}, {59, "X"}, {2, "X"}}), "accept");   // C = "0": none
    // Field 2 still holds its answer from the first check, so this failure comes from the empty
    // field 7.
    EXPECT_EQ(verdictWith({{32, "07001"}, {12, "X"}}), "241 on 54");          // C = "7", field 7 empty
    EXPECT_EQ(verdictWith({{7, "X"}}), "accept");
}

// CHECK2.QSV: six rows of eight characters.
class Check2Rule : public ::testing::Test {
protected:
    void SetUp() override {
        small.define(80, FieldSpec{"31", ""});
        small.writeFile("CHECK2.QSV",
                        "11111111\r\n10000000\r\n01000000\r\n00100000\r\n00010000\r\n10000001\r\n");
    }
    SmallEngine small;
};

TEST_F(Check2Rule, TheFirstAnsweredRowAndColumnFieldsSelectTheCell) {
    // Row 3 is 01000000: column 2 holds 1 and is accepted. Clearing field 54 leaves field 60 to
    // choose column 8, which holds 0 and is refused.
    small.answer({{49, "X"}, {50, "X"}, {54, "X"}, {60, "X"}});   // row 3, column 2
    EXPECT_EQ(verdictOf(small, 80), "accept");
    small.answer(54, "");                                          // row 3, column 8
    EXPECT_EQ(verdictOf(small, 80), "229 on 55");
}

TEST_F(Check2Rule, NothingAnsweredLooksAtRow6Column1) {
    EXPECT_EQ(verdictOf(small, 80), "accept");
    // Now the cell in row 6, column 1 is the only 0 in the table, so the refusal proves that this
    // cell was read.
    small.writeFile("CHECK2.QSV", "11111111\r\n11111111\r\n11111111\r\n11111111\r\n11111111\r\n01111111\r\n");
    EXPECT_EQ(verdictOf(small, 80), "229 on 55");
}

TEST_F(Check2Rule, AShortRowRefusesTheColumnsItLacks) {
    small.writeFile("CHECK2.QSV", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    small.answer(53, "X");
    EXPECT_EQ(verdictOf(small, 80), "accept");
    small.answer(53, "");
    // Field 56 selects a column beyond the single character of the row, and a missing cell counts
    // as a refusal.
    small.answer(56, "X");
    EXPECT_EQ(verdictOf(small, 80), "229 on 55");
}

// CHECK3.QSV: record 17 holds one flag per three-digit code.
class Check3Rule : public ::testing::Test {
protected:
    void SetUp() override {
        small.define(90, FieldSpec{"21", ""});
        // Records of 24 characters without line ends, so record 17 starts at byte 16 * 24 = 384.
        // The other records are all 9, a flag that allows, so reading a wrong one would lose the
        // refusals expected below.
        std::vector<std::string> records(17, "999999999999999999999999");
        records[16] = "1111111021111111111111X1";
        std::string bytes;
        for (const auto& r : records) bytes += r;
        small.writeFile("CHECK3.QSV", bytes);
    }
    SmallEngine small;
};

TEST_F(Check3Rule, TheFlagOfTheCodesPositionDecides) {
    small.answer(69, "461");   // code 8: flag "0"
    EXPECT_EQ(verdictOf(small, 90), "225 on 90");
    small.answer(69, "462");   // code 9: flag "2"
    EXPECT_EQ(verdictOf(small, 90), "226 on 90");
    small.answer(69, "100");   // code 1: flag "1"
    EXPECT_EQ(verdictOf(small, 90), "accept");
    small.answer(69, "950");   // code 23: any other flag allows
    EXPECT_EQ(verdictOf(small, 90), "accept");
    // This code has no position among the flags and gets a number of its own, 227.
    small.answer(69, "123");
    EXPECT_EQ(verdictOf(small, 90), "227 on 90");
}

TEST_F(Check3Rule, WithoutACodeFields63To68MustBeEmptyAndTheFileIsNotRead) {
    // Removing the file first makes the accepted check proof that an empty field 69 never leads to
    // a read.
    std::filesystem::remove(small.programDiskette() / "CHECK3.QSV");
    EXPECT_EQ(verdictOf(small, 90), "accept");
    small.answer(65, "X");
    EXPECT_EQ(verdictOf(small, 90), "224 on 90");
}

}  // namespace
}  // namespace tov
