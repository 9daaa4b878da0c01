#pragma once

#include <string>
#include <string_view>

namespace tov {

// The items of a field definition record (ENTRY, 32 characters, 1-based columns).
// Numbers are decimal text; an item that is not a number reads as 0.
struct FieldDefinition {
    int row = 0;          // 1-2
    int column = 0;       // 3-4: the opening bracket; the answer starts one column right
    int length = 0;       // 5-6
    int prompt = 0;       // 7-9: message number
    int upTarget = 0;     // 10-13: counted within the page
    int downTarget = 0;   // 14-17: counted within the page
    int jumpTarget = 0;   // 18-21: absolute field number
    int enterRule = 0;    // 22: a digit, a non-digit counts as 0
    std::string typeCode; // 23-24 as text ("60", "52", "08", ...)
    int type = 0;         // 23-24 as a number
    std::string parameters; // 25-29 as text
    int helpTopic = 0;    // 30-32
};

FieldDefinition parseFieldDefinition(std::string_view record);

// Columns first..last (1-based) of a record, blank-padded if the record is short.
std::string recordColumns(std::string_view record, int first, int last);
// The numeric value of columns first..last, rounded to a whole number.
int recordNumber(std::string_view record, int first, int last);

}  // namespace tov
