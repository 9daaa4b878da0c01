#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files.hpp"
#include "popup/pick_list_index.hpp"

namespace tov {

// The code data file of a list: "CODE" + the list code's first two characters.
std::string codeDataName(std::string_view listCode, std::string_view fileExt);

// The entries of a list, read from its code data file through its index: entry n is record
// n + 1 (record 1 holds the count of entries). An entry is read whenever it is asked for.
class PickListEntries {
public:
    // `index` must outlive the entries; `data` has the index's record length.
    PickListEntries(const PickListIndex& index, console::RandomFile data);

    std::string lineText(int entry);
    // The returned columns of the entry: value l in [l - 1], each its full column width.
    std::vector<std::string> returnedValues(int entry);
    void close() { data_.close(); }

private:
    const PickListIndex& index_;
    console::RandomFile data_;
};

}  // namespace tov
