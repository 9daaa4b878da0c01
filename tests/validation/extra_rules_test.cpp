// The two rules the passes run besides the type-code rule: fields 84/86 and type "52".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "validation/run_field_check.hpp"
#include "validation/small_engine.hpp"

namespace tov {
namespace {

using testing::FieldSpec;
using testing::SmallEngine;

struct ExtraCase {
    const char* name;
    std::vector<std::pair<int, std::string>> answers;
    // Holds the verdict up to the field number, such as "218 on ", because the same case runs for
    // two fields. Empty stands for accept.
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ExtraCase& c) { return out << c.name; }
std::string caseName(const ::testing::TestParamInfo<ExtraCase>& info) { return info.param.name; }

class FixedCodeFields : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(FixedCodeFields, NeedTheAnswersTheirCodeAsksFor) {
    SmallEngine small;
    small.answer(GetParam().answers);
    for (int field : {84, 86}) {
        // For 84 this writes the answer back unchanged; for 86 it copies the code over while field
        // 84 keeps it too. The case c555_without_77 thus expects 218 on 84 and then 218 on 86.
        small.answer(field, small.answerOf(84));
        EXPECT_EQ(testing::describe(checkFixedCodeFields(small.engine(), field)),
                  GetParam().expected.empty() ? "accept" : GetParam().expected + std::to_string(field))
            << "field " << field;
    }
}

// Codes 555 and 224 ask for field 77 and share message 218. Code 486 is content with field 82
// alone, while 939 needs both 77 and 82 and gives 223 when either is missing. A code outside the
// list, such as 100, asks for nothing.
INSTANTIATE_TEST_SUITE_P(Codes, FixedCodeFields, ::testing::Values(
    ExtraCase{"c555_without_77", {{84, "555"}}, "218 on "},
    ExtraCase{"c555_with_77", {{84, "555"}, {77, "X"}}, ""},
    ExtraCase{"c224_without_77", {{84, "224"}}, "218 on "},
    ExtraCase{"c486_without_81_82", {{84, "486"}}, "226 on "},
    ExtraCase{"c486_with_82", {{84, "486"}, {82, "X"}}, ""},
    ExtraCase{"c153_without_83", {{84, "153"}}, "225 on "},
    ExtraCase{"c873_without_80", {{84, "873"}}, "224 on "},
    ExtraCase{"c939_without_82", {{84, "939"}, {77, "X"}}, "223 on "},
    ExtraCase{"c939_without_77", {{84, "939"}, {82, "X"}}, "223 on "},
    ExtraCase{"c939_with_both", {{84, "939"}, {77, "X"}, {82, "X"}}, ""},
    ExtraCase{"other_code", {{84, "100"}}, ""},
    ExtraCase{"empty", {}, ""}),
    caseName);

struct DateCase {
    const char* name;
    std::string subtypeParameters;
    std::vector<std::pair<int, std::string>> answers;
    std::string expected;
};
std::ostream& operator<<(std::ostream& out, const DateCase& c) { return out << c.name; }

class Code52Rule : public ::testing::TestWithParam<DateCase> {};

TEST_P(Code52Rule, WantsADate) {
    SmallEngine small;
    small.define(10, FieldSpec{"52", GetParam().subtypeParameters});
    small.answer(GetParam().answers);
    // The rule is called directly because the ordinary check of a type 52 field accepts even an
    // empty answer.
    EXPECT_EQ(testing::describe(checkCode52(small.engine(), 10)), GetParam().expected);
}

// Subtype 06 stops at 1985, so 06/15/85 passes and 06/15/90 gives 203, as do an empty answer and
// 02/30/90, a day that does not exist. An answer in field 606 makes field 610 required; the
// missing 610 is reported as 17 on the field under check.
INSTANTIATE_TEST_SUITE_P(Dates, Code52Rule, ::testing::Values(
    DateCase{"date", "00000", {{10, "06/15/90"}}, "accept"},
    DateCase{"date_up_to_1985", "00006", {{10, "06/15/90"}}, "203 on 10"},
    DateCase{"date_1985", "00006", {{10, "06/15/85"}}, "accept"},
    DateCase{"empty", "00000", {}, "203 on 10"},
    DateCase{"invalid", "00000", {{10, "02/30/90"}}, "203 on 10"},
    DateCase{"field_610_missing", "00000", {{10, "06/15/90"}, {606, "X"}}, "17 on 10"},
    DateCase{"field_610_given", "00000", {{10, "06/15/90"}, {606, "X"}, {610, "Y"}}, "accept"}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tov
