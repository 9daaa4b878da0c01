// CODEnn and CODElllI: one *.codes per code table, with the pick lists shown on it.
#include <algorithm>
#include <map>

#include "tools/tovdata/data_folder.hpp"
#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

struct PickListFile {
    std::string code, name;
    std::vector<std::string> items;  // title, count, columns, shown, returned, jumps
};

struct TableWork {
    std::string number, name;
    std::vector<int> widths;
    std::vector<PickListFile> lists;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "CODE" + middle + "." + the extension, letter case ignored: the middle, else nothing.
std::optional<std::string> codeFileMiddle(const std::string& name, const std::string& ext) {
    // With the extension QSV, "CODE05.QSV" gives "05" and "CODE051I.QSV" gives "051I". The size
    // test comes first, so the middle has at least one character and the compares stay inside the
    // name.
    std::string upperName = dosName(name);
    std::string end = "." + ext;
    if (upperName.size() <= 4 + end.size() || upperName.compare(0, 4, "CODE") != 0 ||
        upperName.compare(upperName.size() - end.size(), end.size(), end) != 0)
        return std::nullopt;
    return upperName.substr(4, upperName.size() - 4 - end.size());
}

// A list of numbers as the index file gives it: the count, then that many numbers.
std::vector<int> countedNumbers(const std::vector<std::string>& items, std::size_t& at) {
    // The position belongs to the caller and is left after the numbers read, so calls in a row
    // read one list after another. It moves past the count even when the items have run out; a
    // missing or negative count gives an empty list.
    int count = at < items.size() ? numberIn(items[at]) : 0;
    ++at;
    std::vector<int> numbers;
    for (int k = 0; k < count && at < items.size() && k < 100; ++k, ++at) numbers.push_back(numberIn(items[at]));
    return numbers;
}

// The columns of a table: from its first pick list, else from a description field that looks it
// up, else one column as wide as the record that record 1 and the file size give.
std::vector<int> tableWidths(DecompileContext& context, const TableWork& table, const std::string& bytes) {
    if (!table.lists.empty()) {
        // Items 0 and 1 are the title and the count, so the column widths start at item 2.
        std::size_t at = 2;
        return countedNumbers(table.lists.front().items, at);
    }
    for (int f = 1; f <= context.fieldCount; ++f) {
        const std::string& entry = context.entry(f);
        int source = context.entryNumber(f, 25, 3);
        // A field of type 06 holds its source field in columns 25-27 and the table number in
        // columns 28-29. The source field's length becomes the width of the code column, and this
        // field's own length the width of the name column.
        if (entry.substr(22, 2) == "06" && entry.substr(27, 2) == table.number && source >= 1 &&
            source <= context.fieldCount)
            return {context.entryNumber(source, 5, 2), context.entryNumber(f, 5, 2)};
    }
    // The count record itself is one record more: a count of 50 in a file of 612 bytes gives 612 /
    // 51 = 12 columns. The test for a negative count runs first, so the divisor is at least 1. An
    // empty file gives width 0, which validWidths turns down.
    long count = numberIn(bytes.substr(0, std::min<std::size_t>(bytes.size(), 12)));
    if (count >= 0 && bytes.size() % static_cast<std::size_t>(count + 1) == 0 && bytes.size() / (count + 1) <= 99)
        return {static_cast<int>(bytes.size() / (count + 1))};
    return {};
}

std::string columnName(std::size_t c) {
    if (c == 0) return "CODE";
    if (c == 1) return "NAME";
    return "COLUMN" + std::to_string(c + 1);
}

std::string columnNames(DecompileContext& context, const std::vector<int>& numbers, std::size_t columns,
                        const std::string& file) {
    std::string text;
    for (int n : numbers) {
        // Column numbers count from 1. One outside the table is noted and left out, since no
        // column name would stand for it.
        if (n < 1 || n > static_cast<int>(columns)) {
            context.note(file, 0, "names column " + std::to_string(n) + " of a table of " + std::to_string(columns));
            continue;
        }
        text += " " + columnName(static_cast<std::size_t>(n - 1));
    }
    return text;
}

std::string listLines(DecompileContext& context, const PickListFile& list, std::size_t columns) {
    std::size_t at = 2;
    // Read only to move the position past the widths. The shown columns and then the returned
    // columns follow in that order, so these reads cannot change places.
    countedNumbers(list.items, at);
    auto shown = countedNumbers(list.items, at), returned = countedNumbers(list.items, at);
    std::string title = list.items.empty() ? "" : list.items[0];
    std::string text = "@list " + list.code + "\n@title " + oneLine(context, title, list.name, 1) + "\n";
    std::string shownNames = columnNames(context, shown, columns, list.name);
    // The line is written even when no shown column is usable, with CODE standing in; "@return" is
    // left out when it would be empty.
    text += "@show" + (shownNames.empty() ? " CODE" : shownNames) + "\n";
    std::string returnedNames = columnNames(context, returned, columns, list.name);
    if (!returnedNames.empty()) text += "@return" + returnedNames + "\n";
    return text;
}

// An entry line: the column values between "|", blanks at their ends left to the padding.
std::string entryLine(DecompileContext& context, const std::string& record, const std::vector<int>& widths,
                      const std::string& file, int number) {
    std::string line;
    std::size_t at = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // The widths add up to the record length, so each value starts where the one before it
        // ended.
        std::string value = rightTrimmed(record.substr(at, widths[c]));
        at += widths[c];
        if (value.find('|') != std::string::npos) {
            context.note(file, number, "a value holds '|'; the source shows '/'");
            std::replace(value.begin(), value.end(), '|', '/');
        }
        line += (c == 0 ? "" : " | ") + value;
    }
    auto first = line.find_first_not_of(' ');
    // The first character gives way to "-" so that the line reads as an entry: "#A1 | X" becomes
    // "-A1 | X". An empty line becomes "-" alone.
    if (first == std::string::npos || line[first] == '#' || line[first] == '@') {
        context.note(file, number, "an entry that would read as a blank, comment or directive line");
        line = "-" + line.substr(std::min(line.size(), std::size_t{1}));
    }
    return oneLine(context, line, file, number);
}

std::string tableSource(DecompileContext& context, const TableWork& table, const std::string& bytes) {
    // The caller has passed the widths through validWidths, so the length is at least 1 and can be
    // divided by.
    int length = 0;
    for (int w : table.widths) length += w;
    std::string text = "@table " + table.number + "\n@columns ";
    for (std::size_t c = 0; c < table.widths.size(); ++c)
        text += (c ? ", " : "") + columnName(c) + " " + std::to_string(table.widths[c]);
    text += "\n";
    for (const auto& list : table.lists) text += listLines(context, list, table.widths.size());
    int announced = numberIn(bytes.substr(0, length));
    // The count record is not an entry. A file shorter than one record gives -1 here, which is why
    // the loop below holds the number to 0 or more.
    int records = static_cast<int>(bytes.size() / length) - 1;
    if (announced != records || bytes.size() % length != 0)
        context.note(table.name, 1,
                     "record 1 announces " + std::to_string(announced) + " entries; the file holds " +
                         std::to_string(records) + " whole records and " + std::to_string(bytes.size() % length) +
                         " bytes more");
    std::string previous;
    for (int r = 1; r <= std::max(records, 0); ++r) {
        std::string record = bytes.substr(static_cast<std::size_t>(r) * length, length);
        // Compares the raw first column with that of the entry before. "Less or equal" catches a
        // step backwards and a repeated code alike; the first entry has nothing to be compared
        // with.
        if (r > 1 && record.substr(0, table.widths[0]) <= previous)
            context.note(table.name, r + 1, "entries are not in code order, or a code is given twice");
        previous = record.substr(0, table.widths[0]);
        text += entryLine(context, record, table.widths, table.name, r + 1) + "\n";
    }
    return text;
}

// Rejects the empty list and the zero width that tableWidths can return, before anything is cut or
// divided by them.
bool validWidths(const std::vector<int>& widths) {
    return !widths.empty() && widths.size() <= 9 &&
           std::all_of(widths.begin(), widths.end(), [](int w) { return w >= 1 && w <= 99; });
}

}  // namespace

void decompileCodeTables(DecompileContext& context, SourceTexts& sources) {
    std::map<std::string, TableWork> tables;
    std::vector<PickListFile> lists;
    for (const auto& [name, bytes] : context.dataSet) {
        auto middle = codeFileMiddle(name, context.ext);
        if (!middle) continue;
        if (*middle == "00" && context.ext == "QSV") continue;  // the check table CODE00.QSV
        if (middle->size() == 2 && isDigit((*middle)[0]) && isDigit((*middle)[1]))
            tables[*middle] = {*middle, name, {}, {}};
        else if (middle->size() == 4 && middle->back() == 'I')
            lists.push_back({middle->substr(0, 3), name, context.listItems(name)});
    }
    // Done once all the files have been seen, so a pick list finds its table whichever of the two
    // came first.
    for (auto& list : lists) {
        auto table = tables.find(list.code.substr(0, 2));
        if (table == tables.end())
            context.note(list.name, 0, "a pick list on a code table the data set lacks");
        else
            table->second.lists.push_back(list);
    }
    for (auto& [number, table] : tables) {
        std::string bytes = context.file(table.name).value_or("");
        table.widths = tableWidths(context, table, bytes);
        if (!validWidths(table.widths)) {
            context.note(table.name, 0, "its columns cannot be told (no pick list, no description field)");
            continue;
        }
        // The title of the first pick list goes into the file name: table 05 with the title "Home
        // address" gives "05-home-address.codes". Without a title the number stands alone.
        std::string words =
            table.lists.empty() || table.lists[0].items.empty() ? "" : fileNameWords(table.lists[0].items[0]);
        sources[number + (words.empty() ? "" : "-" + words) + ".codes"] = tableSource(context, table, bytes);
    }
}

}  // namespace tov::datatool
