#pragma once
// A data-set source made by program, in any size: every field type, Enter rule, pick-list form
// (sub-lists too), intro layout and print-marker form the sources can give.

#include <filesystem>

namespace tov::testing {

struct GeneratedShape {
    int pages = 3;
    int fieldsPerPage = 40;  // 1 to 125
    int tableEntries = 40;   // entries of the code table the description fields look up
};

// Writes the source folder (created when missing). Pages and fields must leave room for fields
// 84 and 86, the pick lists with sub-lists: pages * fieldsPerPage >= 86.
void writeGeneratedSources(const std::filesystem::path& dir, const GeneratedShape& shape);

}  // namespace tov::testing
