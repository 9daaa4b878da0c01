// Bad items inside pages: rows and columns off the screen, short or non-numeric definitions,
// targets outside the application. The engine goes on without reaching outside its tables.
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

// One record to overwrite in a program file. Records count from 1, and in ENTRY.TST record 2
// defines field 1. The text may be shorter than recordLength.
struct BadItemCase {
    const char* name;
    const char* file;
    int recordLength;
    int record;
    std::string text;
};

// A field definition opens with two digits each for row, column and length: the usual field 1
// begins 051220, so row 5, column 12, length 20. FieldTooLong begins 257099, and 99 cells from
// column 70 would run far past column 80.
const BadItemCase kBadItems[] = {
    {"FieldOffTheScreen", "ENTRY.TST", 32, 2, "99990599900019999999900100000010"},
    {"FieldAtRowZero", "ENTRY.TST", 32, 2, "00000005100010003000000100000010"},
    {"FieldTooLong", "ENTRY.TST", 32, 2, "25709905100010003000000100000010"},
    {"ShortDefinition", "ENTRY.TST", 32, 2, "05"},
    {"NotNumbers", "ENTRY.TST", 32, 2, "ab cd ef ghijklmnopqrstuvwxyz!?*"},
    {"TargetsOutsideTheApplication", "ENTRY.TST", 32, 2, "0512200519999999999999100000010"},
    {"NegativeTargets", "ENTRY.TST", 32, 2, "051220051-999-999-999900000010"},
    {"SumOverFieldsBeforeTheFirst", "ENTRY.TST", 32, 10, "074206057000500100000013999999010"},
    {"ScreenLineOffTheScreen", "SCREEN.TST", 87, 2, std::string(79, 'X') + "9999999"},
    {"ScreenLineLongerThanItsRecord", "SCREEN.TST", 87, 2, std::string(79, 'X') + "1010199"},
    {"ScreenLineAtColumnZero", "SCREEN.TST", 87, 2, std::string(79, 'X') + "3000079"},
};

class BadItem : public ::testing::TestWithParam<BadItemCase> {};

TEST_P(BadItem, EngineGoesOnOverEveryKey) {
    EngineHarness h(basicFixture());
    const BadItemCase& c = GetParam();
    // Done before run, so the engine meets the bad record when it reads its files.
    replaceRecord(h.programDiskette(), c.file, c.recordLength, c.record, c.text);
    for (const console::Key& key : {Up, Down, Enter, Tab, Right, Left, Home, End, Up, Enter, Down, Del,
                                    Backspace, ctrl('V'), ctrl('C'), F2, Esc, PgDn, PgUp})
        h.press(key);
    // These 36 characters go to whichever field the keys above have reached, and are more than the
    // 20 cells of the usual field 1.
    h.type("abcdefghijklmnopqrstuvwxyz0123456789");
    h.press(Enter, 40);
    h.press(ctrl('Y'));
    h.type("y");
    // A different ending stops the test here, so the page number is checked after a run that got
    // through the whole script.
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_GE(h.engine().currentPage, 1);
    EXPECT_LE(h.engine().currentPage, h.engine().pages.pageCount);
}

INSTANTIATE_TEST_SUITE_P(EngineBadData, BadItem, ::testing::ValuesIn(kBadItems),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineBadData, JumpOutsideTheApplicationStaysOnThePage) {
    EngineHarness h(basicFixture());
    // Field 1: Enter rule 8 to field 9999.
    replaceRecord(h.programDiskette(), "ENTRY.TST", 32, 2, "05122005100010003999980100000010");
    h.press(keys::Enter);
    // The target is followed when Enter leaves the field, so the run has to outlast that key
    // before the position means anything.
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.engine().currentPage, 1);
    EXPECT_EQ(h.engine().currentField, 1) << "beyond the page's last field wraps to its first";
}

TEST(EngineBadData, FieldCountBelow971StillHasTheWholeAnswerTable) {
    EngineHarness h(basicFixture());
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    // The table must reach entry 971 even with fewer fields, and also one entry past the last
    // field when the count is the larger bound.
    EXPECT_TRUE(h.engine().answers.contains(971));
    EXPECT_TRUE(h.engine().answers.contains(h.engine().pages.fieldCount + 1));
}

}  // namespace
}  // namespace tov::testing
