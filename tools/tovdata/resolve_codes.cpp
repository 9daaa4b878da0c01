// Code tables: records in code order and the items of each pick-list index file.
#include <string_view>

#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Entry to jump to for each of the keys A-Z and 0-9: the first code at or after the key.
std::vector<int> jumpEntries(const std::vector<std::string>& records) {
    // A table whose codes start "10", "20" and "30" gives 2 for key "2" and 3 for key "5", where
    // the search falls back on the last entry.
    std::vector<int> jumps;
    const std::string_view keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // Entries count from 1, so the record count is the last entry. It stays when each code
        // sorts before the key, and is 0 for an empty table.
        int entry = static_cast<int>(records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            if (std::string_view(records[i]) >= keys.substr(k, 1)) { entry = static_cast<int>(i) + 1; break; }
        jumps.push_back(entry);
    }
    return jumps;
}

}  // namespace

// The later file takes over the entry after a fault, so a third file with the same number is
// reported against the second. A list code given twice within one table is a fault too.
void CodeTableOwners::claim(const CodeTableSource& table, Problems& problems) {
    const std::string& file = table.place.file;
    if (tables.count(table.number))
        addFault(problems, file, table.place.line, 0, "table " + table.number + " is also in " + tables[table.number]);
    tables[table.number] = file;
    for (const auto& list : table.lists) {
        if (lists.count(list.code))
            addFault(problems, file, list.place.line, 0, "list " + list.code + " is also in " + lists[list.code]);
        lists[list.code] = file;
    }
}

// Records keep the order of the entries, which must already be sorted by code, because the jump
// search stops at the first match.
CompiledCodeTable resolveCodeTable(const CodeTableSource& table, Problems& problems) {
    CompiledCodeTable compiled;
    compiled.number = table.number;
    int recordLength = 0;
    for (const auto& column : table.columns) {
        compiled.widths.push_back(column.width);
        recordLength += column.width;
    }
    for (const auto& entry : table.entries) compiled.records.push_back(entry.record);
    // The count is measured in decimal digits: 120 entries need records at least 3 characters
    // wide.
    if (std::to_string(compiled.records.size()).size() > static_cast<std::size_t>(recordLength))
        addFault(problems, table.place.file, table.place.line, 0,
                 "records are too short to hold the entry count in record 1");
    // One set of jumps serves all lists of the table, since they index the same records.
    const std::vector<int> jumps = jumpEntries(compiled.records);
    for (const auto& list : table.lists) compiled.lists.push_back({list.code, list.title, list.shown, list.returned, jumps});
    return compiled;
}

void resolveCodeTables(const DataSetSource& source, CompiledDataSet& data, Problems& problems) {
    CodeTableOwners owners;
    for (const auto& table : source.codeTables) {
        // Skipping tables without columns means each compiled table has a first width, which the
        // check of description fields reads without a test.
        if (table.columns.empty() || table.number.empty()) continue;
        owners.claim(table, problems);
        data.codeTables.push_back(std::make_shared<const CompiledCodeTable>(resolveCodeTable(table, problems)));
    }
}

}  // namespace tov::datatool
