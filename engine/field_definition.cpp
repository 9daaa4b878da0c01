/*
 * Turns one fixed-column text record into a FieldDefinition. parseFieldDefinition cuts the record
 * by 1-based column numbers, taking numbers, texts and a single character through three small
 * readers. Each reader accepts a record that ends early, so missing columns come out as blanks or
 * 0 instead of failing. No state is kept between calls.
 */
#include "engine/field_definition.hpp"

#include <algorithm>

#include "console/numbers.hpp"

namespace tov {

// For a valid range the result has the full width whatever the record's length: columns 2 to 4 of
// "AB" give "B" and two blanks.
std::string recordColumns(std::string_view record, int first, int last) {
    if (first < 1 || last < first) return {};
    std::string columns(static_cast<std::size_t>(last - first + 1), ' ');
    for (int c = first; c <= last && c <= static_cast<int>(record.size()); ++c)
        columns[static_cast<std::size_t>(c - first)] = record[static_cast<std::size_t>(c - 1)];
    return columns;
}

// The blanks that pad a short record would end the number anyway: the columns are read in place.
int recordNumber(std::string_view record, int first, int last) {
    // The size test must come before the subtraction below, which is unsigned and would wrap if
    // the range began past the record's end.
    if (first < 1 || last < first || static_cast<std::size_t>(first) > record.size()) return 0;
    const auto from = static_cast<std::size_t>(first - 1);
    const auto width = std::min(static_cast<std::size_t>(last - first + 1), record.size() - from);
    return roundToInt(numericValue(std::string_view(record.data() + from, width)));
}

namespace {

char recordColumn(std::string_view record, int column) {
    return column >= 1 && static_cast<std::size_t>(column) <= record.size() ? record[static_cast<std::size_t>(column - 1)]
                                                                            : ' ';
}

}  // namespace

FieldDefinition parseFieldDefinition(std::string_view record) {
    FieldDefinition def;
    def.row = recordNumber(record, 1, 2);
    def.column = recordNumber(record, 3, 4);
    def.length = recordNumber(record, 5, 6);
    def.prompt = recordNumber(record, 7, 9);
    def.upTarget = recordNumber(record, 10, 13);
    def.downTarget = recordNumber(record, 14, 17);
    def.jumpTarget = recordNumber(record, 18, 21);
    const char rule = recordColumn(record, 22);
    // Anything but a digit becomes 0, which enterKey's rule switch handles as its default, the
    // step to the next field.
    def.enterRule = rule >= '0' && rule <= '9' ? rule - '0' : 0;
    def.typeCode = recordColumns(record, 23, 24);
    def.type = recordNumber(record, 23, 24);
    def.helpTopic = recordNumber(record, 30, 32);

    // The same columns are read in each way whatever the type. "12304" in 25-29 gives list code
    // "123", condition field 123, sum step 12, sum offset 3, group extent 4, table "04" and
    // subtype 4.
    def.listCode = recordColumns(record, 25, 27);
    def.conditionField = recordNumber(record, 25, 27);
    def.sumStep = recordNumber(record, 25, 26);
    def.sumOffset = recordNumber(record, 27, 27);
    def.groupExtent = recordNumber(record, 28, 29);
    def.tableNumber = recordColumns(record, 28, 29);
    def.subtype = recordNumber(record, 29, 29);
    return def;
}

bool FieldDefinition::listOpensByItself() const {
    static constexpr std::string_view kOpenedByF2Only[] = {"10", "03", "05", "98", "09"};
    // Only the first two of the code's three characters decide, so "101" counts as "10".
    const std::string_view list = std::string_view(listCode).substr(0, 2);
    for (std::string_view code : kOpenedByF2Only)
        if (list == code) return false;
    return true;
}

}  // namespace tov
