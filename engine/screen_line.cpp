/*
 * Cuts a fixed-column screen record into the position, colour and text that paintScreenLine
 * prints.
 */
#include "engine/screen_line.hpp"

#include "engine/field_definition.hpp"

namespace tov {

namespace {

constexpr std::size_t kColourColumn = 80;

}  // namespace

ScreenLine parseScreenLine(std::string_view record) {
    ScreenLine line;
    line.row = recordNumber(record, 81, 82);
    line.column = recordNumber(record, 83, 84);
    // Column 80 is index 79; a record too short to reach it counts as having no colour.
    const char code = record.size() >= kColourColumn ? record[kColourColumn - 1] : ' ';
    if (code >= '1' && code <= '6') line.colour = code - '0';
    const int length = recordNumber(record, 85, 86);
    // A length beyond the end of the record yields only the characters there are.
    if (length > 0) line.text = record.substr(0, static_cast<std::size_t>(length));
    return line;
}

}  // namespace tov
