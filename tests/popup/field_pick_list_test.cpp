// The pick lists of the fields, through the whole engine on the list fixture: the lists open
// by themselves or by F2, store what they return by the application's fixed field rules, and
// the page is shown again afterwards.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

using console::characterKey;
using console::Key;

class FieldPickListTest : public ::testing::Test {
protected:
    FieldPickListTest() : h(fixturePath("popup/fixtures/lists")) {
        h.run();   // start-up until page 1 waits for its first key
    }

    // Goes to a field as the page entry does, then runs the keys scripted.
    void runAt(int page, int field, const std::vector<Key>& keys = {}) {
        for (const Key& key : keys) h.press(key);
        h.engine().currentPage = page;
        h.engine().currentField = field;
        h.runFrom(Step::EnterPage);
    }
    void runKeys(const std::vector<Key>& keys) {
        for (const Key& key : keys) h.press(key);
        h.runFrom(Step::KeyboardLoop);
    }

    const std::string& answer(int field) { return h.engine().answers[field]; }
    int currentField() { return h.engine().currentField; }
    bool highlighted(int row, int column) { return h.colourAt(row, column) == h.paletteColour(spareColour); }
    bool inFrameColour(int row, int column) { return h.colourAt(row, column) == h.paletteColour(editLineColour); }
    static std::string trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }
    std::string textAt(int row, int column, int length) { return trimmed(h.text(row, column, length)); }
    // Row 1: the list's title while a list is open, blank otherwise.
    std::string title() {
        const std::string row = trimmed(h.row(1));
        return row.substr(std::min(row.size(), row.find_first_not_of(' ')));
    }

    EngineHarness h;
};

const Key kEsc = keys::Esc, kEnter = keys::Enter;
Key letter(char c) { return characterKey(c); }

TEST_F(FieldPickListTest, EmptyListFieldOpensItsListByItself) {
    h.type("PEREZ");
    runKeys({kEnter});
    // Field 2 on row 6: the majors below it, 15 lines from row 8 (frames on rows 7 and 23).
    EXPECT_EQ(h.text(1, 32, 21), "        MAJOR        ") << h.screenDump();
    EXPECT_EQ(textAt(2, 1, 80), "CHOOSE FROM THE LIST WITH THE ARROW KEYS AND ENTER");
    EXPECT_EQ(h.text(8, 26, 32), "  ACCOUNTING" + std::string(12, ' ') + "A001" + std::string(4, ' '));
    EXPECT_EQ(textAt(22, 28, 20), "ENGINEERING");
    EXPECT_TRUE(highlighted(8, 28));
    EXPECT_FALSE(highlighted(9, 28));
    EXPECT_TRUE(inFrameColour(7, 26));
    EXPECT_TRUE(inFrameColour(23, 57));
    EXPECT_FALSE(inFrameColour(23, 58));
}

TEST_F(FieldPickListTest, LettersPgDnEndAndHomeMoveThroughTheList) {
    struct Case { std::vector<Key> keys; int row; std::string entry; std::string firstLine; };
    const Case cases[] = {
        {{letter('c')}, 8, "CHEMISTRY", "CHEMISTRY"},
        {{letter('Z')}, 22, "ZOOLOGY", "HISTORY"},
        {{letter('I')}, 9, "LAW", "HISTORY"},      // no I: the first code after it
        {{keys::PgDn}, 8, "ENGLISH", "ENGLISH"},
        {{keys::PgDn, keys::Up}, 8, "ENGINEERING", "ENGINEERING"},
        {{keys::End}, 22, "ZOOLOGY", "HISTORY"},
        {{keys::End, keys::Home}, 8, "ACCOUNTING", "ACCOUNTING"},
        {{keys::PgDn, keys::PgDn, keys::PgDn}, 22, "ZOOLOGY", "HISTORY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        runAt(1, 2, c.keys);
        EXPECT_EQ(textAt(c.row, 28, 20), c.entry) << h.screenDump();
        EXPECT_TRUE(highlighted(c.row, 28));
        EXPECT_EQ(textAt(8, 28, 20), c.firstLine);
    }
}

TEST_F(FieldPickListTest, EnterStoresTheReturnedColumnsAndMovesPastThem) {
    runAt(1, 2, {letter('c'), kEnter});
    EXPECT_EQ(answer(2), "C009");
    EXPECT_EQ(answer(3), "CHEMISTRY" + std::string(11, ' '));
    // Field 4's list opens by F2 only: the page is shown again with the cursor on field 4.
    EXPECT_EQ(currentField(), 4);
    EXPECT_EQ(h.text(6, 9, 4), "C009") << h.screenDump();
    EXPECT_EQ(h.text(6, 16, 9), "CHEMISTRY");
    EXPECT_FALSE(h.screenShows("ACCOUNTING"));
    EXPECT_EQ(title(), "");
    EXPECT_FALSE(h.engine().pendingEnter);
}

TEST_F(FieldPickListTest, ExemptListOpensByF2OnlyWithItsOwnPrompt) {
    runAt(1, 4);
    EXPECT_FALSE(h.screenShows("ARTS")) << h.screenDump();
    EXPECT_EQ(title(), "");

    runKeys({keys::F2});
    EXPECT_TRUE(h.screenShows("AR  ARTS")) << h.screenDump();
    EXPECT_EQ(textAt(2, 1, 80), "PRESS F2 FOR A LIST, OR TYPE THE CODE");
}

TEST_F(FieldPickListTest, F2OpensTheListOfAnAnsweredFieldAndEscLeavesTheAnswer) {
    runAt(1, 2, {letter('c'), kEnter});
    runAt(1, 2, {keys::F2});
    EXPECT_TRUE(h.screenShows("ACCOUNTING")) << h.screenDump();
    EXPECT_EQ(textAt(2, 1, 80), "CHOOSE FROM THE LIST WITH THE ARROW KEYS AND ENTER");

    runAt(1, 2, {keys::F2, keys::Down, kEsc});
    EXPECT_EQ(answer(2), "C009");
    EXPECT_EQ(currentField(), 2);
    EXPECT_FALSE(h.screenShows("ACCOUNTING")) << h.screenDump();
    EXPECT_EQ(title(), "");
    EXPECT_EQ(h.text(6, 9, 4), "C009");
}

TEST_F(FieldPickListTest, ListsLieBelowFieldsUpToRow14AndAboveThemFromRow15) {
    // Field 14 on row 14: ten years below it, seven lines (frames on rows 15 and 23).
    runAt(1, 14);
    EXPECT_EQ(textAt(16, 39, 4), "1990") << h.screenDump();
    EXPECT_EQ(textAt(22, 39, 4), "1996");
    EXPECT_TRUE(inFrameColour(15, 37));
    EXPECT_TRUE(inFrameColour(23, 37));
    EXPECT_FALSE(inFrameColour(24, 37));
    // Field 15 on row 15: five countries above it from row 6 (frames on rows 5 and 11).
    runAt(1, 15);
    EXPECT_EQ(textAt(6, 29, 24), "CANADA" + std::string(16, ' ') + "CA") << h.screenDump();
    EXPECT_EQ(textAt(10, 29, 24), "UNITED STATES" + std::string(9, ' ') + "US");
    EXPECT_TRUE(inFrameColour(5, 27));
    EXPECT_TRUE(inFrameColour(11, 27));
    EXPECT_FALSE(inFrameColour(12, 27));
}

// The country fields pass over the two state fields after them unless the country is "US".
struct CountryCase {
    int page;
    int field;
    char letter;
    int nextField;
};

class CountryRule : public FieldPickListTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryRule, NonUsCountryPassesOverTheTwoFieldsAfterIt) {
    const CountryCase c = GetParam();
    runAt(c.page, c.field, {letter(c.letter), kEnter});
    EXPECT_EQ(currentField(), c.nextField) << h.screenDump();
}

INSTANTIATE_TEST_SUITE_P(Fields, CountryRule,
                         ::testing::Values(CountryCase{1, 15, 'U', 16}, CountryCase{1, 15, 'C', 18},
                                           CountryCase{2, 33, 'U', 35}, CountryCase{2, 33, 'M', 37},
                                           CountryCase{3, 64, 'U', 65}, CountryCase{3, 64, 'F', 67}));

TEST_F(FieldPickListTest, CitizenshipStoresCodeAndName) {
    runAt(2, 33, {letter('d'), kEnter});
    EXPECT_EQ(answer(33), "DE");
    EXPECT_EQ(answer(34), "GERMANY" + std::string(13, ' '));
}

TEST_F(FieldPickListTest, ValuesPastThePageEndKeepTheCursorOnItsLastFieldUntilTheNextKey) {
    runAt(2, 40, {kEnter});
    EXPECT_EQ(answer(40), "AAA");
    EXPECT_EQ(answer(41), "BBB");
    EXPECT_EQ(answer(42), "CCC");
    EXPECT_EQ(currentField(), 40);
    EXPECT_TRUE(h.engine().pendingEnter);
    EXPECT_TRUE(h.screenShows("PAGE TWO")) << h.screenDump();

    runKeys({letter('x')});   // acts as Enter: the next field is on page 3
    EXPECT_EQ(answer(40), "AAA");
    EXPECT_EQ(h.engine().currentPage, 3);
    EXPECT_EQ(currentField(), 41);
    EXPECT_FALSE(h.engine().pendingEnter);
    EXPECT_TRUE(h.screenShows("BBB")) << h.screenDump();
}

// Code and description into the page's last two fields: the description field waits for a
// key and shows the next page, where the first letter typed is a letter, not Enter.
TEST_F(FieldPickListTest, ThePendingEnterEndsWithItsPage) {
    runAt(10, 120, {letter('d'), kEnter, letter('k'), letter('a'), letter('b'), letter('c'), kEnter});
    EXPECT_EQ(answer(120), "DE");
    EXPECT_EQ(answer(121), "GERMANY" + std::string(13, ' '));
    EXPECT_EQ(h.engine().currentPage, 12) << h.screenDump();   // Enter left page 11
    EXPECT_EQ(answer(122), "abc");
    EXPECT_EQ(answer(123), "");
    EXPECT_FALSE(h.engine().pendingEnter);
}

TEST_F(FieldPickListTest, PairedFieldsPutTheSecondValue299FieldsFurther) {
    runAt(5, 94, {keys::Down, kEnter});
    EXPECT_EQ(answer(94), "P02");
    EXPECT_EQ(answer(95), "");
    EXPECT_EQ(answer(94 + 299), "SECOND    ");
    EXPECT_EQ(currentField(), 95);
}

TEST_F(FieldPickListTest, SchoolFieldsCutNameAndTownAndAddTheProvince) {
    for (int field : {105, 111}) {
        SCOPED_TRACE(field);
        runAt(5, field, {kEnter});
        EXPECT_EQ(answer(field), "100001");
        EXPECT_EQ(answer(field + 1), "ALBANY HIGH SCHOOL OF ARTS ");
        EXPECT_EQ(answer(field + 2), "SOUTH SAN FRANCIS CA");
        EXPECT_EQ(currentField(), field + 3);
    }
}

// Field 84 on row 15: the school types above it; a "*" type opens its sub-list anchored one
// row higher, so below the field.
TEST_F(FieldPickListTest, StarredEntryOpensItsSubListInstead) {
    runAt(4, 84, {kEnter});
    EXPECT_EQ(title(), "SCHOOL") << h.screenDump();
    EXPECT_EQ(textAt(16, 5, 40), "ALBANY HIGH SCHOOL OF ARTS AND SCIENCES");
    EXPECT_TRUE(inFrameColour(15, 3));
    EXPECT_EQ(answer(84), "");

    runAt(4, 84, {kEnter, keys::Down, kEnter});
    EXPECT_EQ(answer(84), "100002");
    EXPECT_EQ(answer(85), "");
    EXPECT_EQ(currentField(), 85);
}

TEST_F(FieldPickListTest, SubListOfASubListOpensTheSameWay) {
    runAt(4, 86, {keys::Down, kEnter, kEnter, kEnter});
    EXPECT_EQ(answer(86), "100001");
    EXPECT_EQ(currentField(), 87);
}

TEST_F(FieldPickListTest, EscInASubListShowsTheMainListAgain) {
    runAt(4, 84, {kEnter, kEsc});
    EXPECT_EQ(title(), "TYPE OF SCHOOL") << h.screenDump();
    EXPECT_TRUE(highlighted(6, 31));

    runAt(4, 84, {kEnter, kEsc, keys::Down, kEnter, keys::Down, kEnter});
    EXPECT_EQ(answer(84), "C01");
}

// An index file the list cannot be drawn from goes to the error recovery as a broken file
// does: message 200, a key, and the application starts again at page 1.
TEST_F(FieldPickListTest, NonsenseIndexFileEndsInTheErrorRecovery) {
    writeFile(h.programDiskette(), "CODE501I.TST", "\"YEAR\"\r\n11\r\n50\r\n4\r\n1\r\n1\r\n1\r\n1\r\n");
    runAt(1, 14);
    EXPECT_EQ(textAt(2, 1, 80), "A DISK ERROR OCCURRED") << h.screenDump();

    runAt(1, 14, {letter('x')});
    EXPECT_EQ(h.engine().currentPage, 1);
    EXPECT_EQ(currentField(), 1);
    EXPECT_TRUE(h.screenShows("PAGE ONE")) << h.screenDump();
}

TEST_F(FieldPickListTest, F1ShowsTheFieldsHelpAndLeavingItShowsTheListOnce) {
    runAt(1, 2, {letter('c'), kEnter});
    runAt(1, 2, {keys::F2, keys::F1});
    EXPECT_TRUE(h.screenShows("CHOOSING FROM A LIST")) << h.screenDump();
    EXPECT_EQ(h.engine().entryMode, EntryMode::ListHelp);

    runAt(1, 2, {keys::F2, characterKey(';'), kEsc});
    EXPECT_EQ(title(), "MAJOR") << h.screenDump();
    EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);

    // The list's Esc stores nothing; the fields after it open lists only by their own rules.
    runAt(1, 2, {keys::F2, keys::F1, kEsc, kEsc, keys::Tab, kEnter});
    EXPECT_EQ(currentField(), 4);
    EXPECT_EQ(answer(2), "C009");
    EXPECT_EQ(title(), "") << h.screenDump();
    EXPECT_FALSE(h.screenShows("ARTS"));
}

TEST_F(FieldPickListTest, EscInAnAutomaticListLetsTheApplicantLeaveTheFieldEmpty) {
    runAt(1, 2, {kEsc});
    EXPECT_EQ(title(), "") << h.screenDump();
    EXPECT_EQ(currentField(), 2);
    EXPECT_EQ(answer(2), "");
    // The field waits for keys; once another field has been current, the list opens again.
    runKeys({keys::Tab, keys::Left});
    EXPECT_EQ(title(), "MAJOR") << h.screenDump();
}

TEST_F(FieldPickListTest, F2OpensADeclinedListAgain) {
    runAt(1, 2, {kEsc, keys::F2});
    EXPECT_EQ(title(), "MAJOR") << h.screenDump();
}

TEST_F(FieldPickListTest, HelpLeftFromAnAutomaticListOpensItAgainByTheFieldsOwnRule) {
    runAt(1, 2, {keys::F1, kEsc});
    EXPECT_EQ(title(), "MAJOR") << h.screenDump();
    EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
}

}  // namespace
}  // namespace tov::testing
