#pragma once

#include <string>
#include <string_view>

namespace tov {

// A field definition record (ENTRY, 32 characters, 1-based columns), read once when its page
// is loaded. Numbers are decimal text; an item that is not a number reads as 0.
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
    int helpTopic = 0;    // 30-32

    // The parameters, columns 25-29, mean what the field's type makes of them; so one column
    // range can have two names here.
    std::string listCode;    // 25-27 as text: the pick list of a type-60 field
    int conditionField = 0;  // 25-27: the check rules' condition (0 required, 999 optional,
                             // else a field), and the code field of a type-6 description
    int sumStep = 0;         // 25-26: type 13, the distance between the fields summed
    int sumOffset = 0;       // 27: type 13, the fields passed over before the first
    int groupExtent = 0;     // 28-29: the fields after this one a group rule covers; type 13's count
    std::string tableNumber; // 28-29 as text: the code table (CODEnn) of a type-6 description
    int subtype = 0;         // 29: the variant of a format or date rule

    bool isPickList() const { return typeCode == "60"; }
    // Most pick lists open when their empty field becomes current; a few wait for F2.
    bool listOpensByItself() const;
};

FieldDefinition parseFieldDefinition(std::string_view record);

// Columns first..last (1-based) of a record, blank-padded if the record is short.
std::string recordColumns(std::string_view record, int first, int last);
// The numeric value of columns first..last, rounded to a whole number.
int recordNumber(std::string_view record, int first, int last);

}  // namespace tov
