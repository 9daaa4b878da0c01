// *.page: a header, the page as drawn (@screen), its colours (@colours) and its field table (@fields).
#include <utility>

#include "tools/tovdata/page_layout.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

enum class Section { header, screen, colours, fields };

// The width of a line of the page directory's window.
constexpr std::size_t longestBrowseText = 41;

// Holds the raw lines of the sections until the whole file is read. Rows are kept by index, so a
// row's source line is the section's start plus its index.
struct PageText {
    std::vector<std::string> screen, mask;
    int screenStart = 0, maskStart = 0;  // source line of the first row of each section
    std::vector<int> fieldLines;         // source lines of the field table, comments dropped
};

// Runs before the size checks, so blank lines left between sections do not count as rows of the
// drawing or the mask.
void dropTrailingBlankLines(std::vector<std::string>& lines) {
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
}

// The default colour is handed back through the reference, as it is needed only when the page is
// laid out. A repeated key replaces the earlier value.
void readHeaderLine(const SourceFile& file, int lineNo, PageSource& page, char& defaultColour,
                    Problems& problems) {
    const std::string& line = file.lines[lineNo - 1];
    auto words = splitWords(line);
    const std::string& key = words[0].text;
    if (key == "browse") {
        page.browse = restAfterWords(line, 1);
        if (page.browse.size() > longestBrowseText)
            addNote(problems, file.name, lineNo, words[0].column,
                    "browse text of " + std::to_string(page.browse.size()) + " characters; the page directory shows " +
                        std::to_string(longestBrowseText) + " and cuts the rest");
    } else if (key == "colour" && words.size() == 2 && words[1].text.size() == 1 &&
               words[1].text[0] >= '1' && words[1].text[0] <= '6') {
        defaultColour = words[1].text[0];
    } else if (key == "skip" && words.size() == 3 && (words[1].text == "if-empty" || words[1].text == "if-filled")) {
        page.skip = words[1].text == "if-empty" ? SkipKind::ifEmpty : SkipKind::ifFilled;
        page.skipField = {words[2].text, {file.name, lineNo, words[2].column}};
    } else {
        addFault(problems, file.name, lineNo, words[0].column,
                 "expected 'browse TEXT', 'colour 1-6', 'skip if-empty FIELD' or 'skip if-filled FIELD'");
    }
}

// The type codes the program gives a check rule or a behaviour.
bool isKnownTypeCode(int code) { return code <= 36 || (code >= 51 && code <= 55) || code == 60; }

// Changes ASCII letters only; the text is passed by value, so the caller's string stays as it was.
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Picks the message for a name readFieldName has refused. Upper case is suggested only if it would
// make the name valid; otherwise the general form is given. The part from '@' on is ignored.
std::string fieldNameFault(const std::string& written) {
    const std::string name = written.substr(0, written.find('@'));
    if (name != upperCase(name) && isFieldName(upperCase(name)))
        return "names must be upper case: " + upperCase(name);
    return "field name must be NAME, NAME@number, - or -@number";
}

// Splits off an optional "@number" and checks both parts. "-" stands for a field without a name,
// so "-@12" leaves the name unset and still records 12 as the asserted number.
bool readFieldName(const Word& word, FieldSource& field) {
    std::string name = word.text;
    auto at = name.find('@');
    if (at != std::string::npos) {
        std::string number = name.substr(at + 1);
        // The length test keeps std::stoi within range.
        if (!isDigits(number) || number.size() > 3) return false;
        field.assertedNumber = std::stoi(number);
        name = name.substr(0, at);
    }
    if (name == "-") return true;
    if (!isFieldName(name)) return false;
    field.name = name;
    return true;
}

// Splits the word at '/' and keeps each part with its own column. "12./NAME" gives the literal
// "12." at the word's column and the field name NAME four columns further on.
bool readParams(const Word& word, const SourcePlace& place, FieldSource& field) {
    if (word.text == "-") return true;
    std::string::size_type start = 0;
    // The bound is inclusive so that a '/' at the end yields one more, empty part, which must pass
    // the same test as the others.
    while (start <= word.text.size()) {
        auto end = word.text.find('/', start);
        if (end == std::string::npos) end = word.text.size();
        std::string part = word.text.substr(start, end - start);
        // Digits and '.' make a literal. Any other part has to be a field name, and the first that
        // is not ends the reading with false.
        bool literal = !part.empty() && part.find_first_not_of("0123456789.") == std::string::npos;
        if (!literal && !isFieldName(part)) return false;
        field.paramParts.push_back({part, {place.file, place.line, word.column + static_cast<int>(start)}});
        start = end + 1;
    }
    return true;
}

// Reads the nine fixed words and takes the rest of the line as the example. A wrong value is
// reported but reading goes on, so one pass shows the faults of several words.
void readFieldLine(const SourceFile& file, int lineNo, PageSource& page, Problems& problems) {
    const std::string& line = file.lines[lineNo - 1];
    auto words = splitWords(line);
    // Such a line adds no field, so the count compared with the drawing in readPage is one lower.
    if (words.size() < 9) {
        addFault(problems, file.name, lineNo, 1,
                 "a field line has: name prompt up down jump rule type params help [example]");
        return;
    }
    FieldSource field;
    field.place = {file.name, lineNo, 1};
    // Both helpers index words without a check; the test for nine words above makes 0 to 8 valid.
    auto place = [&](int w) { return SourcePlace{file.name, lineNo, words[w].column}; };
    auto fault = [&](int w, const std::string& message) {
        addFault(problems, file.name, lineNo, words[w].column, message);
    };
    if (!readFieldName(words[0], field)) fault(0, fieldNameFault(words[0].text));
    field.prompt = words[1].text;
    if (!isDigits(field.prompt) || field.prompt.size() > 3) fault(1, "prompt must be a message number");
    field.up = {words[2].text, place(2)};
    field.down = {words[3].text, place(3)};
    field.jump = {words[4].text, place(4)};
    // "-" is a way to write rule 0, and the digit is what gets stored.
    field.rule = words[5].text == "-" ? "0" : words[5].text;
    if (field.rule.size() != 1 || !isDigits(field.rule)) fault(5, "Enter rule must be one digit 0-9");
    field.type = words[6].text;
    // The exact length of two digits comes first, so std::stoi in the next branch always gets a
    // number from 00 to 99.
    if (field.type.size() != 2 || !isDigits(field.type)) fault(6, "type code must be two digits");
    else if (!isKnownTypeCode(std::stoi(field.type)))
        addNote(problems, file.name, lineNo, words[6].column,
                "type code " + field.type + " has no meaning to the program: a plain field without a check "
                "(codes are 00-36, 51-55 and 60; see FORMAT.md)");
    if (!readParams(words[7], place(7), field))
        fault(7, "params are parts joined by '/': digits, '.' for a blank, or field names");
    field.help = words[8].text;
    if (!isDigits(field.help) || field.help.size() > 3) fault(8, "help must be a topic number");
    field.example = restAfterWords(line, 9);
    // The field is added even after faults. Leaving it out would shift the pairing of the later
    // fields with their brackets and raise a count fault as well.
    page.fields.push_back(std::move(field));
}

// The first of a line only: the compiler reports no more than the first error of a line.
void reportBadMaskCharacters(const SourceFile& file, const PageText& text, Problems& problems) {
    // Runs on the mask after its trailing blank lines are dropped; the index is still right for
    // the source line, since lines are removed only at the end.
    for (std::size_t k = 0; k < text.mask.size(); ++k) {
        const auto bad = text.mask[k].find_first_not_of(" 123456");
        if (bad != std::string::npos)
            addFault(problems, file.name, text.maskStart + static_cast<int>(k), static_cast<int>(bad) + 1,
                     "colour codes are 1-6 (or blank for the page colour)");
    }
}

// Reports rows and columns beyond the page without cutting anything; the layout still gets the
// full drawing.
void reportOversizedDrawing(const SourceFile& file, const PageText& text, Problems& problems) {
    if (text.screen.size() > 22)
        addFault(problems, file.name, text.screenStart + 22, 1, "a page has rows 4-25: at most 22 lines");
    for (std::size_t k = 0; k < text.screen.size(); ++k)
        if (text.screen[k].size() > screenWidth)
            addFault(problems, file.name, text.screenStart + static_cast<int>(k), screenWidth + 1,
                     "screen line longer than 80 columns");
    // A mask shorter than the screen is accepted; only surplus mask lines are reported, at the
    // first of them.
    if (text.mask.size() > text.screen.size())
        addFault(problems, file.name, text.maskStart + static_cast<int>(text.screen.size()), 1,
                 "colour mask has more lines than the screen");
}

// When the drawing and the table disagree, the likely cause is on a screen row: said there.
// Again the first of a line only.
bool reportStrayBrackets(const SourceFile& file, const PageText& text, Problems& problems) {
    // The result tells readPage whether a precise fault was given, in which case the general one
    // about the counts is left out.
    bool found = false;
    for (std::size_t k = 0; k < text.screen.size(); ++k)
        if (const std::vector<int> columns = strayBracketColumns(text.screen[k]); !columns.empty()) {
            // Columns count from 1, so the character itself is at index column - 1.
            const int column = columns.front();
            addFault(problems, file.name, text.screenStart + static_cast<int>(k), column,
                     std::string("this '") + text.screen[k][static_cast<std::size_t>(column - 1)] +
                         "' makes no field: a field is '[', one '_' for each character, ']'");
            found = true;
        }
    return found;
}

}  // namespace

// First sorts the lines into sections, then checks and interprets them. The layout needs the
// complete screen, the mask and the default colour together, so it has to wait until the last line
// is read, whatever the order of the sections.
PageSource readPage(const SourceFile& file, Problems& problems) {
    PageSource page;
    page.file = file.name;
    // Applies when the header has no colour line.
    char defaultColour = '1';
    PageText text;
    Section section = Section::header;
    bool seenScreen = false, seenFields = false;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        int lineNo = static_cast<int>(i) + 1;
        // An '@' in the first column is taken as a section marker everywhere, so a screen row
        // cannot begin with one. An unknown marker is reported and the current section continues.
        if (!line.empty() && line[0] == '@') {
            if (line == "@screen") { section = Section::screen; seenScreen = true; text.screenStart = lineNo + 1; }
            else if (line == "@colours") { section = Section::colours; text.maskStart = lineNo + 1; }
            else if (line == "@fields") { section = Section::fields; seenFields = true; }
            else addFault(problems, file.name, lineNo, 1, "unknown section; expected @screen, @colours or @fields");
            continue;
        }
        switch (section) {
            case Section::header:
                if (!isCommentOrBlank(line)) readHeaderLine(file, lineNo, page, defaultColour, problems);
                break;
            // Blank and comment-like lines are kept here and in the mask, because dropping one
            // would move all rows below it.
            case Section::screen: text.screen.push_back(line); break;
            case Section::colours: text.mask.push_back(line); break;
            case Section::fields:
                // Only the line number is stored; readFieldLine fetches the text again from the
                // file.
                if (!isCommentOrBlank(line)) text.fieldLines.push_back(lineNo);
                break;
        }
    }
    if (!seenScreen) addFault(problems, file.name, 0, 0, "no @screen section");
    if (!seenFields) addFault(problems, file.name, 0, 0, "no @fields section");
    dropTrailingBlankLines(text.screen);
    dropTrailingBlankLines(text.mask);
    reportOversizedDrawing(file, text, problems);
    reportBadMaskCharacters(file, text, problems);

    for (int lineNo : text.fieldLines) readFieldLine(file, lineNo, page, problems);
    PageDrawing drawing = layOutPage(text.screen, text.mask, defaultColour);
    page.runs = std::move(drawing.runs);
    // Fields and brackets are paired purely by order, the k-th table line with the k-th bracket.
    // With unequal counts the pairing would be wrong, so no bracket is assigned at all.
    if (drawing.brackets.size() != page.fields.size()) {
        if (reportStrayBrackets(file, text, problems)) return page;
        int where = text.fieldLines.empty() ? 0 : text.fieldLines.front();
        addFault(problems, file.name, where, 0,
                 "the screen draws " + std::to_string(drawing.brackets.size()) + " fields but the table lists " +
                     std::to_string(page.fields.size()));
    } else {
        for (std::size_t k = 0; k < page.fields.size(); ++k) page.fields[k].bracket = drawing.brackets[k];
    }
    return page;
}

}  // namespace tov::datatool
