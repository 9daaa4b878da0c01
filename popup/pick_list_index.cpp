/*
 * Reads a list's index file into a PickListIndex and cuts records into columns by it. The values
 * are read strictly in file order: title, entry count, columns, shown columns, returned columns,
 * jumps. A column count, width or column number out of range ends the reading with a DosError,
 * whereas a long title is cut and a low entry count becomes 0.
 */
#include "popup/pick_list_index.hpp"

#include <algorithm>
#include <cmath>

#include "console/dos_error.hpp"
#include "console/numbers.hpp"

namespace tov {

namespace {

// The classic run-time error for a value out of range ("Illegal function call"); the error
// recovery treats it as any other error.
constexpr int kIllegalFunctionCall = 5;
// Numbers from the file are bounded before they become whole numbers, so that no
// arithmetic on them can overflow.
constexpr double kLargestNumber = 1e9;

// Clamping comes before rounding: 1e12 becomes 1000000000, which still fits an int.
int wholeNumber(double value) {
    return roundToInt(std::clamp(value, -kLargestNumber, kLargestNumber));
}

class IndexReader {
public:
    IndexReader(console::SequentialReader file, std::string_view name) : name_(name), file_(std::move(file)) {}

    std::string text() { return file_.listReadText(); }
    int number() { return wholeNumber(file_.listReadNumber()); }

    // Checks the count before a loop runs on it, so a damaged file cannot ask for a huge number of
    // reads.
    int count(int lowest, int highest, std::string_view what) {
        const int n = number();
        if (n < lowest || n > highest) refuse(std::string(what) + " " + std::to_string(n));
        return n;
    }

    // Column numbers count from 1. The check here is what lets shownWidth and columnText index the
    // columns without one of their own.
    std::vector<int> columnNumbers(int n, int columnCount) {
        std::vector<int> numbers;
        for (int i = 0; i < n; ++i) {
            const int c = number();
            if (c < 1 || c > columnCount) refuse("column number " + std::to_string(c));
            numbers.push_back(c);
        }
        return numbers;
    }

    [[noreturn]] void refuse(const std::string& why) const {
        throw console::DosError(kIllegalFunctionCall, name_ + ": " + why);
    }

    void close() { file_.close(); }

private:
    std::string name_;
    console::SequentialReader file_;
};

// Each column starts where the one before it ends: widths 2, 30 and 5 give starts 1, 3 and 33 and
// a record of 37 characters.
std::vector<RecordColumn> readColumns(IndexReader& in) {
    const int columnCount = in.count(1, kMaxColumns, "column count");
    std::vector<RecordColumn> columns;
    int start = 1;
    for (int c = 0; c < columnCount; ++c) {
        const int width = in.number();
        // The length so far is start - 1, and number() has already bounded the width, so the sum
        // cannot overflow.
        if (width < 0 || start - 1 + width > kMaxRecordLength) in.refuse("width " + std::to_string(width));
        columns.push_back({start, width});
        start += width;
    }
    // Single columns may have width 0, but if all do, the record length would be 0.
    if (start == 1) in.refuse("a record of no characters");
    return columns;
}

}  // namespace

int PickListIndex::recordLength() const {
    int length = 0;
    for (const RecordColumn& c : columns) length += c.width;
    return length;
}

int PickListIndex::shownWidth() const {
    int width = 0;
    for (int c : shownColumns) width += columns[static_cast<std::size_t>(c - 1)].width;
    return width;
}

// The result has the column's full width even when the record is short: a column of 30 starting at
// 3 takes 10 characters from a record of 12 and keeps 20 blanks.
std::string PickListIndex::columnText(std::string_view record, int column) const {
    const RecordColumn& c = columns[static_cast<std::size_t>(column - 1)];
    std::string text(static_cast<std::size_t>(c.width), ' ');
    const auto from = static_cast<std::size_t>(c.start - 1);
    // Without this test, substr would throw for a column that starts beyond the end of the record.
    if (from < record.size()) {
        const std::string_view stored = record.substr(from, text.size());
        std::copy(stored.begin(), stored.end(), text.begin());
    }
    return text;
}

std::string pickListIndexName(std::string_view listCode, std::string_view fileExt) {
    return "CODE" + std::string(listCode) + "I." + std::string(fileExt);
}

PickListIndex readPickListIndex(console::FileSystem& files, std::string_view indexName) {
    return readPickListIndex(files.openForInput(indexName), indexName);
}

PickListIndex readPickListIndex(console::SequentialReader file, std::string_view indexName) {
    IndexReader in(std::move(file), indexName);
    PickListIndex index;
    index.title = in.text();
    if (index.title.size() > kMaxTitleLength) index.title.resize(kMaxTitleLength);
    // The number in the file is one more than the entries: 41 gives 40, while 1 or less gives an
    // empty list.
    index.entryCount = std::max(0, in.number() - 1);
    index.columns = readColumns(in);
    const int columnCount = static_cast<int>(index.columns.size());
    const int shownCount = in.count(1, kMaxShownColumns, "shown column count");
    index.shownColumns = in.columnNumbers(shownCount, columnCount);
    const int returnCount = in.count(0, kMaxReturnedColumns, "returned column count");
    index.returnedColumns = in.columnNumbers(returnCount, columnCount);
    // Element 0 is skipped because no key uses it. The targets are not compared with the entry
    // count here; applyListKey clamps the position after a jump.
    for (std::size_t k = 1; k < index.jumps.size(); ++k) index.jumps[k] = in.number();
    in.close();
    return index;
}

}  // namespace tov
