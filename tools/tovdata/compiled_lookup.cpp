/*
 * Searches a resolved data set for code tables, pick lists and fields, and cuts single columns out
 * of table records. The pointers returned refer to objects the data set holds, and null means not
 * found.
 */
#include "tools/tovdata/compiled_lookup.hpp"

namespace tov::datatool {

const CompiledCodeTable* findCodeTable(const CompiledDataSet& data, const std::string& number) {
    for (const auto& table : data.codeTables)
        if (table->number == number) return table.get();
    return nullptr;
}

const PickListIndex* findPickList(const CompiledDataSet& data, const std::string& code) {
    // The first two characters of a list code are its table's number: "071" is looked for in table
    // "07".
    if (auto* table = findCodeTable(data, code.substr(0, 2)))
        for (const auto& list : table->lists)
            if (list.code == code) return &list;
    return nullptr;
}

const PickListIndex* pickListOf(const CompiledDataSet& data, int field) {
    const CompiledField* definition = fieldNumbered(data, field);
    if (!definition || definition->type != "60") return nullptr;
    return findPickList(data, definition->params.substr(0, 3));
}

std::string columnText(const CompiledCodeTable& table, const std::string& record, int column) {
    if (column < 1 || static_cast<std::size_t>(column) > table.widths.size()) return {};
    std::size_t start = 0;
    // The column starts after the widths before it: with widths 4, 20 and 6, column 2 starts at
    // offset 4. A record that ends earlier yields blanks.
    for (int c = 1; c < column; ++c) start += static_cast<std::size_t>(table.widths[static_cast<std::size_t>(c - 1)]);
    const auto width = static_cast<std::size_t>(table.widths[static_cast<std::size_t>(column - 1)]);
    std::string text = start < record.size() ? record.substr(start, width) : std::string();
    text.resize(width, ' ');
    return text;
}

const CompiledField* fieldNumbered(const CompiledDataSet& data, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > data.fields.size()) return nullptr;
    return &data.fields[static_cast<std::size_t>(number - 1)];
}

}  // namespace tov::datatool
