#pragma once

#include <string>
#include <string_view>

#include "console/files.hpp"

namespace tov {

// A sorted table kept in a random-access file: record 1 holds the number of entries as
// decimal text, entry k is record k + 1, and the leading characters of each entry are
// the code it is sorted by.
class SortedTableFile {
public:
    explicit SortedTableFile(console::RandomFile file) : file_(std::move(file)) {}

    // The number in record 1, rounded; a nonsense count (negative, or beyond any file a
    // diskette can hold) is clamped so that it can never index past reason.
    int entryCount();
    std::string entry(int k) { return file_.read(k + 1); }

    // The entry whose first codeWidth characters equal the key: its number, or 0.
    int find(int n, std::string_view key, int codeWidth, int probeLimit);

    void close() { file_.close(); }

private:
    console::RandomFile file_;
};

}  // namespace tov
