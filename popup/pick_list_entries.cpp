/*
 * Fetches single records of a code data file and cuts them into columns through the list's index.
 */
#include "popup/pick_list_entries.hpp"

#include "popup/pick_list_line.hpp"

namespace tov {

// Lists whose codes differ only after the second character share one data file, while each has its
// own index file.
std::string codeDataName(std::string_view listCode, std::string_view fileExt) {
    return "CODE" + std::string(listCode.substr(0, 2)) + "." + std::string(fileExt);
}

PickListEntries::PickListEntries(const PickListIndex& index, console::RandomFile data)
    : index_(index), data_(std::move(data)) {}

std::string PickListEntries::lineText(int entry) { return pickListLineText(data_.read(entry + 1), index_); }

std::vector<std::string> PickListEntries::returnedValues(int entry) {
    // Entry 1 is record 2.
    const std::string record = data_.read(entry + 1);
    std::vector<std::string> values;
    for (int column : index_.returnedColumns) values.push_back(index_.columnText(record, column));
    return values;
}

}  // namespace tov
