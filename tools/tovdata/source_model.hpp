#pragma once
// A data-set source as read from its folder, before field names are resolved to numbers.

#include <map>
#include <string>
#include <vector>

namespace tov::datatool {

// Where a piece of source text stands, for fault reports.
struct SourcePlace {
    std::string file;
    int line = 0;
    int column = 0;
};

// A field number or a field name as the source wrote it.
struct FieldRef {
    std::string text;
    SourcePlace place;
};

struct InfoSource {
    std::string label;
    std::string extension;
    std::string firstNumber = "0";
    std::string secondNumber = "0";
    FieldRef nameFieldA, nameFieldB;
};

struct MessageSource {
    std::map<int, std::string> texts;  // message number -> text
};

// One run of page text of one colour, as it goes into one SCREEN record.
struct ScreenRun {
    int row = 0;
    int column = 0;
    char colour = '1';
    std::string text;
};

// One bracket drawn on a page.
struct Bracket {
    int row = 0;
    int column = 0;  // column of "["
    int length = 0;  // count of "_"
};

struct FieldSource {
    SourcePlace place;
    std::string name;        // empty for an unnamed field
    int assertedNumber = 0;  // from NAME@n; 0 when none
    Bracket bracket;
    std::string prompt;
    FieldRef up, down, jump;
    std::string rule;
    std::string type;
    std::vector<FieldRef> paramParts;
    std::string help;
    std::string example;
};

enum class SkipKind { none, ifEmpty, ifFilled };

struct PageSource {
    std::string file;
    std::string browse;
    SkipKind skip = SkipKind::none;
    FieldRef skipField;
    std::vector<ScreenRun> runs;
    std::vector<FieldSource> fields;
};

struct HelpTopic {
    SourcePlace place;
    int number = 0;
    std::string title;
    std::vector<std::string> lines;
};

struct IntroPage {
    SourcePlace place;
    std::vector<std::string> lines;
};

struct PickListSource {
    SourcePlace place;
    std::string code;  // three characters
    std::string title;
    std::vector<int> shown;     // 1-based column numbers
    std::vector<int> returned;  // 1-based column numbers
};

struct CodeColumn {
    std::string name;
    int width = 0;
};

struct CodeEntry {
    SourcePlace place;
    std::string record;  // the columns side by side, each padded to its width
};

struct CodeTableSource {
    SourcePlace place;
    std::string number;  // two digits
    std::vector<CodeColumn> columns;
    std::vector<PickListSource> lists;
    std::vector<CodeEntry> entries;  // sorted by code once read
};

// A template line, with its markers still naming fields.
struct PrintSource {
    SourcePlace place;
    std::string choice;
    std::vector<std::string> lines;
    std::vector<SourcePlace> linePlaces;
};

struct MapLine {
    SourcePlace place;
    int firstSlot = 0;
    int lastSlot = 0;
    FieldRef firstField;
};

struct Check1Entry {
    SourcePlace place;
    std::string code;  // five characters
    FieldRef a, b;
    char c = '0';
};

struct CheckTablesSource {
    bool hasCheck1 = false, hasCheck2 = false, hasCheck3 = false, hasCode00 = false;
    std::vector<Check1Entry> check1;
    std::vector<std::string> check2Rows;
    std::string check3Flags = std::string(24, '1');
    std::vector<std::string> code00;  // 42-character records, sorted
};

struct AnswerLine {
    FieldRef field;
    std::string answer;
};

struct DataSetSource {
    InfoSource info;
    MessageSource messages;
    std::vector<PageSource> pages;
    std::vector<HelpTopic> help;
    std::vector<IntroPage> intro;
    std::vector<CodeTableSource> codeTables;
    std::vector<PrintSource> prints;
    bool hasMap = false;
    std::vector<MapLine> map;
    CheckTablesSource checks;
    bool hasAnswers = false;
    std::vector<AnswerLine> answers;
};

}  // namespace tov::datatool
