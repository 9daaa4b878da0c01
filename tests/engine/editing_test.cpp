// Typing into the edit line: what a key sequence stores, and what rows 1 and the brackets show.
#include "engine/editing.hpp"
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

// One row of the Typing table. The test adds the Enter itself, so an Enter inside keys would
// commit early and break the check on the field reached.
struct TypingCase {
    const char* name;
    int field;                         // the field typed into (on page 1)
    std::vector<console::Key> keys;    // then Enter commits
    std::string stored;
};

// Turns text into one character key per char, so a table row can mix plain text with named keys.
std::vector<console::Key> typed(std::string_view text) {
    std::vector<console::Key> keys;
    for (char c : text) keys.push_back(console::characterKey(c));
    return keys;
}

// Joins two key sequences, which std::vector cannot do by itself. The left side is taken by value
// and extended, so the operands in the table stay unchanged.
std::vector<console::Key> operator+(std::vector<console::Key> a, const std::vector<console::Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Positions count from 1, and typing leaves the cursor one past the text. In
// OverflowInTheMiddleDropsTheLast the cursor goes from 6 over 5 to 4, x goes in before D to make
// ABCxDE, and the five-character field cuts that to ABCxD. The last character is special: after
// one Left from the end of ABC, x is still added behind C. Backspace inside the text deletes the
// character under the cursor and steps left: in ABCD with the cursor on B it leaves ACD with the
// cursor on A, so x gives xACD.
const TypingCase kTypingCases[] = {
    {"TickBoxStoresX", field::tick, typed("x"), "X"},
    {"TickBoxBlankStoresNothing", field::tick, typed(" "), ""},
    {"TickBoxAnyKeyIsX", field::tick, typed("7"), "X"},
    {"CapitalsField", field::caps, typed("ab1c"), "AB1C"},
    {"PlainFieldKeepsCase", field::code, typed("abc"), "abc"},
    {"OverflowKeepsFirstCharacters", field::code, typed("ABCDEF"), "ABCDE"},
    {"OverflowInTheMiddleDropsTheLast", field::code, typed("ABCDE") + std::vector{Left, Left} + typed("x"), "ABCxD"},
    {"BackspaceAtTheEnd", field::code, typed("ABCD") + std::vector{Backspace} + typed("x"), "ABCx"},
    {"BackspaceInsideMovesLeft", field::code, typed("ABCD") + std::vector{Home, Right, Backspace} + typed("x"), "xACD"},
    {"LeftOntoTheLastCharacter", field::code, typed("ABC") + std::vector{Left} + typed("x"), "ABCx"},
    {"HomeInserts", field::code, typed("BC") + std::vector{Home} + typed("A"), "ABC"},
    {"DelAtTheCursor", field::code, typed("ABC") + std::vector{Home, Del}, "BC"},
    {"EndThenType", field::code, typed("ABC") + std::vector{Home, End} + typed("D"), "ABCD"},
    {"BlanksOnlyAreEmpty", field::code, typed("   "), ""},
    {"LeadingBlanksKept", field::code, typed("  A"), "  A"},
};

class Typing : public EngineScenario, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, StoresOnEnter) {
    const TypingCase& c = GetParam();
    // The engine starts on field 1 and one Tab moves one field on, so field 4 needs three Tabs.
    h.press(Tab, c.field - 1);   // from field 1 to the field
    for (const console::Key& key : c.keys) h.press(key);
    h.press(Enter);
    run();
    EXPECT_EQ(e().answers[c.field], c.stored);
    // Enter must also move on by one field, which holds only because the fields in the table have
    // no jump on Enter.
    EXPECT_EQ(e().currentField, c.field + 1);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EngineEditing, Typing, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the terminal's cursor waits, so that a screen reader follows the work: on the cell of
// the field where the next typed character goes, or after the question on the message line.
struct CursorCase {
    const char* name;
    std::vector<console::Key> keys;   // after "ABCD" typed into the code field
    int row;                          // 0: the code field's row
    // In rows that wait on the message line this is -1 and is not read; the test works out the
    // column from the question's length.
    int column;                       // the code field: after its opening bracket; else the screen column
};

// Columns here equal the cursor position in the text. AfterBackspaceInside starts at 5 behind
// ABCD, two Lefts lead to 3, and deleting C steps back to 2. In AfterEndInTheStoredAnswer, Enter
// moves to the next field, Backspace with nothing typed returns to the code field, and F2 loads
// ABCD again before Home and End.
const CursorCase kCursorCases[] = {
    {"AfterTyping", {}, 0, 5},
    {"AfterBackspace", {Backspace}, 0, 4},
    {"AfterBackspaceInside", {Left, Left, Backspace}, 0, 2},
    {"AfterHome", {Home}, 0, 1},
    {"AfterDel", {Home, Del}, 0, 1},
    {"AfterEndInTheStoredAnswer", {Enter, Backspace, F2, Home, End}, 0, 5},
    {"AfterTheQuestion", {F7}, 2, -1},
    {"AfterTheRequestForAFileLetter", {ctrl('W')}, 2, -1},
    {"AfterTheRequestForTheOtherDiskette", {F8}, 2, -1},
};

class TerminalCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(TerminalCursor, WaitsWhereTheWorkGoesOn) {
    EngineHarness h(basicFixture());
    h.press(Tab, field::code - 1);
    h.type("ABCD");
    for (const console::Key& key : GetParam().keys) h.press(key);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump();
    const console::Screen& screen = h.console().screen();
    if (GetParam().row == 0) {
        // The definition is looked up after the run, because it is taken from the page then shown.
        const FieldDefinition code = fieldDef(h.engine(), field::code);
        EXPECT_EQ(screen.cursorRow(), code.row);
        EXPECT_EQ(screen.cursorColumn(), code.column + GetParam().column) << h.row(code.row);
    } else {
        const std::string question = h.row(GetParam().row);
        EXPECT_EQ(screen.cursorRow(), GetParam().row);
        // find_last_not_of counts from 0 and screen columns from 1. A question whose last
        // character has index 9 ends in column 10, column 11 stays blank, and the cursor waits in
        // column 12, which is 9 + 3.
        EXPECT_EQ(screen.cursorColumn(), static_cast<int>(question.find_last_not_of(' ')) + 3) << question;
    }
}

INSTANTIATE_TEST_SUITE_P(EngineEditing, TerminalCursor, ::testing::ValuesIn(kCursorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text being typed appears twice, on row 1 from column 1 and inside the field's brackets, both in
// the normal colour.
TEST_F(EngineScenario, TypingEchoesOnRowOneAndInTheBrackets) {
    h.type("PEREZ");
    run();
    EXPECT_EQ(h.text(1, 1, 6), "PEREZ ");
    EXPECT_EQ(h.colourAt(1, 1), h.paletteColour(normalColour));
    EXPECT_EQ(shown(field::lastName).substr(0, 6), "PEREZ ");
    EXPECT_EQ(colourOfField(field::lastName), h.paletteColour(normalColour));
    EXPECT_EQ(e().answers[field::lastName], "") << "typing leaves the stored answer alone until a commit";
}

// The sixth character does not fit the five-character field, so it is refused with one beep and
// the text stays as it was.
TEST_F(EngineScenario, OverflowBeepsWithMessage136) {
    h.press(Tab, field::code - 1);
    h.type("ABCDEF");
    run();
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(e().editLine, "ABCDE");
    EXPECT_EQ(e().lastMessageNo, 136);
    EXPECT_EQ(h.row(2).substr(0, 37), "THE ANSWER IS TOO LONG FOR THIS FIELD");
    EXPECT_EQ(h.characterAt(1, 6), ' ');
    // The cell where the refused F would have stood keeps the colour of the empty edit line.
    EXPECT_EQ(h.colourAt(1, 6), h.paletteColour(editLineColour));
}

// A tick box holds one character and has its own message number for a second one. The edit line
// already holds the capital X before any commit.
TEST_F(EngineScenario, TickBoxOverflowShowsMessage135) {
    h.press(Tab, field::tick - 1);
    h.type("xx");
    run();
    EXPECT_EQ(e().editLine, "X");
    EXPECT_EQ(e().lastMessageNo, 135);
}

TEST_F(EngineScenario, CursorMarkStandsOnlyInsideTheText) {
    h.press(Tab, field::code - 1);
    h.type("ABCD");
    h.press(Home);
    h.press(Right);
    run();
    EXPECT_EQ(e().cursorPos, 2);
    // The mark is drawn by colour alone: the cell under the cursor gets the active field's colour
    // and its neighbours keep the normal one.
    EXPECT_EQ(h.colourAt(1, 2), h.paletteColour(activeFieldColour));
    EXPECT_EQ(h.colourAt(1, 1), h.paletteColour(normalColour));
    EXPECT_EQ(h.colourAt(1, 3), h.paletteColour(normalColour));

    h.press(Backspace);   // ACD, the mark on the A
    h.press(End);
    h.press(Backspace);   // AC, after the end: no mark
    // runFrom goes on with the engine as the first run left it, so the cursor still stands on the
    // B when these keys arrive.
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(e().editLine, "AC");
    EXPECT_EQ(h.colourAt(1, 1), h.paletteColour(normalColour));
    EXPECT_EQ(h.colourAt(1, 2), h.paletteColour(normalColour));
}

TEST_F(EngineScenario, LeftAtTheFirstCharacterBeeps) {
    h.press(Tab, field::code - 1);
    h.type("AB");
    h.press(Home);
    h.press(Left);
    run();
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(e().cursorPos, 1);
}

// After typing AB the cursor is already behind the text, so Right has nowhere to go inside it and
// acts as a commit with a move to the next field.
TEST_F(EngineScenario, RightAtTheEndOfTheTextCommitsAndMovesOn) {
    h.press(Tab, field::code - 1);
    h.type("AB");
    h.press(Right);
    run();
    EXPECT_EQ(e().answers[field::code], "AB");
    EXPECT_EQ(e().currentField, field::caps);
}

// NOTES1 is seven characters long and "one two" fills it, so the wrap happens on the last letter
// without any Enter. The word "two" leaves NOTES1 and is put before "old" with a blank between
// them, and NOTES2 becomes the current field.
TEST_F(EngineScenario, TypeTwentyFieldWrapsTheLastWordIntoTheNextField) {
    h.press(Tab, field::notes2 - 1);
    h.type("old");
    h.press(Up);   // back to NOTES1
    h.type("one two");
    run();
    EXPECT_EQ(e().answers[field::notes1], "one");
    EXPECT_EQ(e().answers[field::notes2], "two old");
    EXPECT_EQ(e().currentField, field::notes2);
    EXPECT_EQ(e().editLine, "two old");
    // "two" takes positions 1 to 3, so the cursor stands on the blank at 4 and further letters
    // lengthen the moved word.
    EXPECT_EQ(e().cursorPos, 4) << "typing goes on behind the moved word";
    EXPECT_EQ(shown(field::notes1), "one    ");
    EXPECT_EQ(colourOfField(field::notes1), h.paletteColour(fieldColour));
    // Row 1 is blank at this point although the edit line holds "two old".
    EXPECT_EQ(h.text(1, 1, 60), std::string(60, ' '));
}

// Read in order, the two lines give back what was typed: a break at a blank keeps that blank
// as the only separator, and a word longer than the line goes on in the next one.
struct WrapCase {
    const char* name;
    const char* oldSecondLine;   // NOTES2 before typing into NOTES1
    const char* typed;           // into NOTES1, then Enter
    const char* firstLine;
    const char* secondLine;
};

// The wrap comes when the seventh character is typed, and the remaining keys land in NOTES2. For
// "one twoxy" the line is full at "one two", "two" moves down and "xy" is added to it. For
// "abcdefghij" there is no blank to break at, so "abcdefg" stays and "hij" goes on below.
const WrapCase kWrapCases[] = {
    {"WordMovesWithoutATrailingBlank", "", "one twoxy", "one", "twoxy"},
    {"WordsAfterTheBreakKeepOneBlank", "", "abc def g", "abc", "def g"},
    {"WordEndingAtTheLastColumn", "", "abc ITS SM", "abc", "ITS SM"},
    {"BlankTypedAtTheLastColumn", "", "abcdef x", "abcdef", "x"},
    {"BrokenWordStaysWhole", "", "ab desig", "ab", "desig"},
    {"WordLongerThanTheLineIsCut", "", "abcdefghij", "abcdefg", "hij"},
    {"CutWordGoesOnBeforeTheOldText", "old", "abcdefgx", "abcdefg", "x old"},
    {"MovedWordGoesBeforeTheOldText", "old", "one two", "one", "two old"},
};

// GoogleTest finds this by its name and prints the case with it; otherwise a failure would show
// the struct's raw bytes, which are only pointers.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WordWrap : public EngineScenario, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WordWrap, LinesGiveBackWhatWasTyped) {
    const WrapCase& c = GetParam();
    h.press(Tab, field::notes2 - 1);
    // The old text is typed rather than set directly, and the Up that follows commits it. An empty
    // string types nothing and leaves NOTES2 empty.
    h.type(c.oldSecondLine);
    h.press(Up);   // back to NOTES1
    h.type(c.typed);
    h.press(Enter);
    run();
    EXPECT_EQ(e().answers[field::notes1], c.firstLine);
    EXPECT_EQ(e().answers[field::notes2], c.secondLine);
}

INSTANTIATE_TEST_SUITE_P(EngineEditing, WordWrap, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The edit line is set directly, since no field could be typed this full. 66 blanks are stored as
// an empty answer, while 70 blanks are kept as they are.
TEST_F(EngineScenario, CommitTreatsUpTo66BlanksAsEmpty) {
    run();
    for (const auto& [blanks, stored] : {std::pair{66, std::string()}, std::pair{70, std::string(70, ' ')}}) {
        e().editLine = std::string(static_cast<std::size_t>(blanks), ' ');
        commitField(e());
        EXPECT_EQ(e().answers[e().currentField], stored) << blanks << " blanks";
    }
}

// The commit redraws the text between the brackets: the normal colour of typing gives way to the
// field colour.
TEST_F(EngineScenario, CommitDrawsTheAnswerInTheFieldColour) {
    h.type("PEREZ");
    h.press(Enter);
    run();
    EXPECT_EQ(shown(field::lastName).substr(0, 6), "PEREZ ");
    EXPECT_EQ(colourOfField(field::lastName), h.paletteColour(fieldColour));
    EXPECT_EQ(e().currentField, field::firstName);
}

TEST_F(EngineScenario, EnterWithNothingTypedKeepsTheStoredAnswer) {
    h.type("PEREZ");
    h.press(Enter);
    h.press(Up);   // back to LAST_NAME: nothing typed there now
    h.press(Enter);
    run();
    EXPECT_EQ(e().answers[field::lastName], "PEREZ");
}

// F2 puts the stored answer into the edit line with the cursor behind it, so the A is appended.
// Without F2 the typed A would replace PEREZ.
TEST_F(EngineScenario, F2LoadsTheStoredAnswerForEditing) {
    h.type("PEREZ");
    h.press(Enter);
    h.press(Up);
    h.press(F2);
    h.type("A");
    h.press(Enter);
    run();
    EXPECT_EQ(e().answers[field::lastName], "PEREZA");
}

TEST_F(EngineScenario, ClipboardCopyCutAndPaste) {
    h.type("ABCDEFGHIJKLMNOP");
    h.press(Enter);
    h.press(Up);
    h.press(ctrl('C'));   // copy LAST_NAME
    h.press(Tab, field::code - 1);
    // The paste is cut to the field's length, but the clipboard keeps its 16 characters.
    h.press(ctrl('V'));   // paste into CODE: its first 5 characters
    h.press(Enter);
    run();
    EXPECT_EQ(e().clipboard, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(e().answers[field::code], "ABCDE");
    EXPECT_EQ(e().answers[field::lastName], "ABCDEFGHIJKLMNOP");
}

TEST_F(EngineScenario, CutKeysEmptyTheAnswer) {
    // A cut changes both the answer and the clipboard, so a new harness is built for each key and
    // no state carries over.
    for (const console::Key& cut : {ctrl('B'), ctrl('D'), ctrl('X'), Del}) {
        EngineHarness fresh(basicFixture());
        fresh.type("SMITH");
        fresh.press(Enter);
        fresh.press(Up);
        fresh.type("zz");   // typed over the answer: the cut takes what the field shows
        // Two Backspaces remove "zz". With nothing typed, Del then cuts the stored answer, which
        // is why the clipboard holds SMITH in this case.
        if (cut == Del) fresh.press(Backspace, 2);   // Del deletes typed text: none is left
        fresh.press(cut);
        ASSERT_EQ(fresh.run(), EngineHarness::Ending::ScriptEnded);
        EXPECT_EQ(fresh.engine().answers[field::lastName], "");
        EXPECT_EQ(fresh.engine().clipboard, cut == Del ? "SMITH" : "zz");
        EXPECT_EQ(fresh.engine().editLine, "");
    }
}

// Esc empties the stored answer without painting the field. The brackets show SMITH until the
// following Enter draws the field again as 20 blanks.
TEST_F(EngineScenario, EscClearsTheAnswerButTheOldTextStandsUntilRedrawn) {
    h.type("SMITH");
    h.press(Enter);
    h.press(Up);
    h.press(Esc);
    run();
    EXPECT_EQ(e().answers[field::lastName], "");
    EXPECT_EQ(shown(field::lastName).substr(0, 5), "SMITH");
    h.press(Enter);
    ASSERT_EQ(h.runFrom(Step::KeyboardLoop), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(shown(field::lastName), std::string(20, ' '));
}

TEST_F(EngineScenario, FieldBeforeADescriptionFieldTakesCapitals) {
    goToPage(3);
    // Ctrl+J lands on field 27, the first of page 3, so 39 - 27 = 12 Tabs reach the code field.
    h.press(Tab, field::codeSource - field::l);
    h.type("us");
    run();
    EXPECT_EQ(e().editLine, "US");
}

TEST(UpperCaseKey, KeepsTheFirstCharacterAndCapitalisesLetters) {
    EXPECT_EQ(upperCaseKey("y"), "Y");
    EXPECT_EQ(upperCaseKey("Y"), "Y");
    EXPECT_EQ(upperCaseKey("1"), "1");
    // An extended key starts with a zero byte, and that first character is what comes back. The
    // expected string is built by count because a "\0" literal would convert to an empty string.
    EXPECT_EQ(upperCaseKey(keys::F7), std::string(1, '\0'));
    // A character outside ASCII passes through unchanged.
    EXPECT_EQ(upperCaseKey("\xe4"), "\xe4");
}

}  // namespace
}  // namespace tov::testing
