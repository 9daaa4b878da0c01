#include "engine/field_definition.hpp"

#include "console/numbers.hpp"

namespace tov {

std::string recordColumns(std::string_view record, int first, int last) {
    if (first < 1 || last < first) return {};
    std::string columns(static_cast<std::size_t>(last - first + 1), ' ');
    for (int c = first; c <= last && c <= static_cast<int>(record.size()); ++c)
        columns[static_cast<std::size_t>(c - first)] = record[static_cast<std::size_t>(c - 1)];
    return columns;
}

int recordNumber(std::string_view record, int first, int last) {
    return roundToInt(numericValue(recordColumns(record, first, last)));
}

FieldDefinition parseFieldDefinition(std::string_view record) {
    FieldDefinition def;
    def.row = recordNumber(record, 1, 2);
    def.column = recordNumber(record, 3, 4);
    def.length = recordNumber(record, 5, 6);
    def.prompt = recordNumber(record, 7, 9);
    def.upTarget = recordNumber(record, 10, 13);
    def.downTarget = recordNumber(record, 14, 17);
    def.jumpTarget = recordNumber(record, 18, 21);
    const char rule = recordColumns(record, 22, 22)[0];
    def.enterRule = rule >= '0' && rule <= '9' ? rule - '0' : 0;
    def.typeCode = recordColumns(record, 23, 24);
    def.type = recordNumber(record, 23, 24);
    def.parameters = recordColumns(record, 25, 29);
    def.helpTopic = recordNumber(record, 30, 32);
    return def;
}

}  // namespace tov
