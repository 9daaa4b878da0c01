// *.codes: a code table, its columns, the pick lists shown on it, and its entries.
#include <algorithm>
#include <string_view>

#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Strips blanks only, not tabs. A text of nothing but blanks is answered early, because there is
// no first position to cut from.
std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Numbers columns from 1, so that 0 is free to mean "no such column". If a name occurs twice, the
// first one is found.
int columnNumber(const CodeTableSource& table, const std::string& name) {
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].name == name) return static_cast<int>(c) + 1;
    return 0;
}

// Takes the comma-separated parts one by one. The first faulty part ends the reading, but columns
// already taken stay in the table.
void readColumns(const std::string& fileName, int lineNo, const std::string& spec, CodeTableSource& table,
                 Problems& problems) {
    std::string::size_type start = 0;
    while (start < spec.size()) {
        auto end = spec.find(',', start);
        if (end == std::string::npos) end = spec.size();
        auto words = splitWords(spec.substr(start, end - start));
        // The range is tested on the double from numericValue, so an overlong run of digits is
        // turned away here and the later std::stoi sees 1 to 99 only.
        if (words.size() != 2 || !isDigits(words[1].text) || numericValue(words[1].text) < 1 ||
            numericValue(words[1].text) > 99) {
            // The spec begins in column 9, right after "@columns", and 10 allows for the blank
            // before a name. In "@columns CODE 2, TEXT x" the second part starts at offset 8, so
            // the fault points to column 18, the T of TEXT.
            addFault(problems, fileName, lineNo, 10 + static_cast<int>(start), "expected 'NAME WIDTH' with a width 1-99");
            return;
        }
        table.columns.push_back({words[0].text, std::stoi(words[1].text)});
        start = end + 1;
    }
    if (table.columns.empty() || table.columns.size() > 9)
        addFault(problems, fileName, lineNo, 1, "a code table has 1 to 9 columns");
}

// An unknown name is reported and still entered as 0. The list keeps its length, so one wrong name
// does not also raise the fault for an empty list.
std::vector<int> readColumnList(const std::string& fileName, int lineNo, const std::string& line,
                                const CodeTableSource& table, Problems& problems) {
    std::vector<int> numbers;
    auto words = splitWords(line);
    for (std::size_t w = 1; w < words.size(); ++w) {
        int number = columnNumber(table, words[w].text);
        if (number == 0) addFault(problems, fileName, lineNo, words[w].column, "no column " + words[w].text);
        numbers.push_back(number);
    }
    return numbers;
}

void readDirective(const SourceFile& file, int lineNo, CodeTableSource& table, Problems& problems) {
    const std::string& line = file.lines[lineNo - 1];
    auto words = splitWords(line);
    const std::string& key = words[0].text;
    // @title, @show and @return act on the list opened last. Before any @list they fall through to
    // the general fault at the end, and back() is never called on an empty vector.
    bool inList = !table.lists.empty();
    if (key == "@table" && words.size() == 2 && words[1].text.size() == 2 && isDigits(words[1].text)) {
        table.number = words[1].text;
        table.place = {file.name, lineNo, 1};
    } else if (key == "@columns") {
        readColumns(file.name, lineNo, line.substr(8), table, problems);
    } else if (key == "@list" && words.size() == 2 && words[1].text.size() == 3) {
        // The comparison needs @table to have been read already: for table 12 a list code such as
        // 12A passes, while a @list placed before @table is reported.
        if (words[1].text.substr(0, 2) != table.number)
            addFault(problems, file.name, lineNo, words[1].column, "a list code begins with its table number");
        table.lists.push_back({{file.name, lineNo, 1}, words[1].text, "", {}, {}});
    } else if (key == "@title" && inList) {
        table.lists.back().title = restAfterWords(line, 1);
        if (table.lists.back().title.size() > 68)
            addFault(problems, file.name, lineNo, 1, "a list title has at most 68 characters");
    } else if (key == "@show" && inList) {
        table.lists.back().shown = readColumnList(file.name, lineNo, line, table, problems);
        if (table.lists.back().shown.empty() || table.lists.back().shown.size() > 10)
            addFault(problems, file.name, lineNo, 1, "a list shows 1 to 10 columns");
    } else if (key == "@return" && inList) {
        table.lists.back().returned = readColumnList(file.name, lineNo, line, table, problems);
        if (table.lists.back().returned.size() > 10)
            addFault(problems, file.name, lineNo, 1, "a list returns at most 10 columns");
    } else {
        addFault(problems, file.name, lineNo, 1,
                 "expected @table NN, @columns, @list LLL, @title, @show or @return (the last three after @list)");
    }
}

// Builds one fixed-width record from values separated by '|'. The column widths must be known by
// then, so @columns has to precede the entries. An entry with a fault is dropped whole.
void readEntry(const SourceFile& file, int lineNo, CodeTableSource& table, Problems& problems) {
    const std::string& line = file.lines[lineNo - 1];
    if (table.columns.empty()) {
        addFault(problems, file.name, lineNo, 1, "an entry before @columns");
        return;
    }
    CodeEntry entry{{file.name, lineNo, 1}, {}};
    std::string::size_type start = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        auto end = line.find('|', start);
        bool last = c + 1 == table.columns.size();
        // The last value runs to the end of the line. A '|' found while reading the last column
        // therefore means there is one value too many.
        if (end == std::string::npos) end = line.size();
        else if (last) {
            addFault(problems, file.name, lineNo, static_cast<int>(end) + 1, "more values than columns");
            return;
        }
        // When a line has fewer values than columns, start ends up one past the end of the line,
        // where substr would throw. The missing values count as empty and become blanks in the
        // record.
        std::string value = start <= line.size() ? trimmed(line.substr(start, end - start)) : "";
        if (static_cast<int>(value.size()) > table.columns[c].width) {
            addFault(problems, file.name, lineNo, static_cast<int>(start) + 1,
                     "value wider than column " + table.columns[c].name);
            return;
        }
        // Padding puts each column at a fixed offset: with widths 2 and 5, "1|Yes" becomes "1 Yes
        // ", seven characters.
        entry.record += fitted(value, table.columns[c].width);
        start = end + 1;
    }
    table.entries.push_back(entry);
}

// Orders the entries by their code, which is the first column, and reports codes that occur twice.
// Equal codes become neighbours, so comparing each entry with the one before it is enough.
void sortEntries(const std::string& fileName, CodeTableSource& table, Problems& problems) {
    if (table.columns.empty()) return;
    std::size_t codeWidth = table.columns[0].width;
    // The view points into the entry's own record, so no string is copied for a comparison. Codes
    // compare as characters, not as numbers: "10" comes before "9 ".
    auto code = [&](const CodeEntry& e) { return std::string_view(e.record).substr(0, codeWidth); };
    // The sort must be stable: equal codes then keep their source order, and the fault is placed
    // on the later line and names the earlier one.
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [&](const CodeEntry& a, const CodeEntry& b) { return code(a) < code(b); });
    for (std::size_t i = 1; i < table.entries.size(); ++i)
        if (code(table.entries[i]) == code(table.entries[i - 1]))
            addFault(problems, fileName, table.entries[i].place.line, 1,
                     "code '" + std::string(code(table.entries[i])) + "' given twice (also line " +
                         std::to_string(table.entries[i - 1].place.line) + ")");
}

}  // namespace

CodeTableSource readCodeTable(const SourceFile& file, Problems& problems) {
    CodeTableSource table;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        int lineNo = static_cast<int>(i) + 1;
        if (isCommentOrBlank(line)) continue;
        if (line[0] == '@') readDirective(file, lineNo, table, problems);
        else readEntry(file, lineNo, table, problems);
    }
    if (table.number.empty()) addFault(problems, file.name, 0, 0, "no '@table NN' line");
    if (table.columns.empty()) addFault(problems, file.name, 0, 0, "no '@columns' line");
    // This can be checked only after the last line, since @show may stand anywhere between its
    // @list and the next one.
    for (const auto& list : table.lists)
        if (list.shown.empty()) addFault(problems, file.name, list.place.line, 0, "list without @show");
    sortEntries(file.name, table, problems);
    return table;
}

}  // namespace tov::datatool
