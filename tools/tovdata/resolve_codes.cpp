// Code tables: records in code order and the items of each pick-list index file.
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Entry to jump to for each of the keys A-Z and 0-9: the first code at or after the key.
std::vector<int> jumpEntries(const std::vector<std::string>& records) {
    std::vector<int> jumps;
    const std::string keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char key : keys) {
        int entry = static_cast<int>(records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i] >= std::string(1, key)) { entry = static_cast<int>(i) + 1; break; }
        jumps.push_back(entry);
    }
    return jumps;
}

}  // namespace

void resolveCodeTables(const DataSetSource& source, CompiledDataSet& data, Problems& problems) {
    std::map<std::string, std::string> tableFiles, listFiles;
    for (const auto& table : source.codeTables) {
        if (table.columns.empty() || table.number.empty()) continue;
        const std::string& file = table.place.file;
        if (tableFiles.count(table.number))
            addFault(problems, file, table.place.line, 0, "table " + table.number + " is also in " + tableFiles[table.number]);
        tableFiles[table.number] = file;
        CompiledCodeTable compiled;
        compiled.number = table.number;
        int recordLength = 0;
        for (const auto& column : table.columns) {
            compiled.widths.push_back(column.width);
            recordLength += column.width;
        }
        for (const auto& entry : table.entries) compiled.records.push_back(entry.record);
        if (std::to_string(compiled.records.size()).size() > static_cast<std::size_t>(recordLength))
            addFault(problems, file, table.place.line, 0, "records are too short to hold the entry count in record 1");
        for (const auto& list : table.lists) {
            if (listFiles.count(list.code))
                addFault(problems, file, list.place.line, 0, "list " + list.code + " is also in " + listFiles[list.code]);
            listFiles[list.code] = file;
            compiled.lists.push_back({list.code, list.title, list.shown, list.returned, jumpEntries(compiled.records)});
        }
        data.codeTables.push_back(compiled);
    }
}

}  // namespace tov::datatool
