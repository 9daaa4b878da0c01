#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.hpp"
#include "popup/list_position.hpp"

namespace tov {

// One column of a code data record: where it starts (1-based) and how wide it is.
struct RecordColumn {
    int start = 1;
    int width = 0;
};

// A pick-list index file "CODE" + list code + "I." + extension, as read.
struct PickListIndex {
    std::string title;
    int entryCount = 0;                 // recordCount - 1: record 1 holds the count
    std::vector<RecordColumn> columns;  // [c - 1] is column c
    std::vector<int> shownColumns;      // column numbers, in the order of a list line
    std::vector<int> returnedColumns;   // column numbers, in the order of the returned values
    JumpTable jumps{};

    int recordLength() const;
    int shownWidth() const;             // a column shown twice counts twice
    // The characters of column c of a record, its full width.
    std::string columnText(std::string_view record, int column) const;
};

inline constexpr int kMaxColumns = 9;
inline constexpr int kMaxShownColumns = 10;
inline constexpr int kMaxReturnedColumns = 10;
inline constexpr int kMaxTitleLength = 68;     // a longer title would start left of column 1
inline constexpr int kMaxRecordLength = 32767; // the classic limit of a random-file record

std::string pickListIndexName(std::string_view listCode, std::string_view fileExt);

// Reads the whole index file. A missing file or one that ends early raises the DosError of
// the file layer. An index the list cannot be drawn from (no columns, ten of them, a column
// number that names none, a record of no characters) raises a DosError too, so that it
// reaches the same recovery as a broken file: the list never indexes past what it read.
// A title longer than 68 characters is cut to 68.
PickListIndex readPickListIndex(console::FileSystem& files, std::string_view indexName);
// The same from the index file opened, named `indexName` in the messages of its refusals.
PickListIndex readPickListIndex(console::SequentialReader file, std::string_view indexName);

}  // namespace tov
