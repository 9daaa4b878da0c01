#pragma once

#include <string>
#include <string_view>

#include "console/files.hpp"
#include "engine/answers.hpp"
#include "format/sorted_table_file.hpp"
#include "validation/field_under_check.hpp"
#include "validation/verdict.hpp"

namespace tov {

// The part of each check-table rule that reads its table. The rules (field_rules.hpp) open the
// table, hand it to these and close it again; a table handed over open can be read many times.

// Code 30, the code of field 32 answered: its entry in CHECK1, and the fields the entry names.
Verdict check1Verdict(const Answers& answers, SortedTableFile& check1);

// Code 31: the matrix row of the first answered of fields 47-52, read from the start of CHECK2.
Verdict check2Verdict(const Answers& answers, console::SequentialReader& check2);

// Code 21, field 69 answered: the flag of its three-digit code in the flag record of CHECK3.
std::string check3Flags(console::RandomFile& check3);
Verdict check3Verdict(const Answers& answers, const FieldUnderCheck& f, std::string_view flags);

// Code 22, the answer not empty: padded with zeros to the field width, then looked up in CODE00.
Verdict code00Verdict(Answers& answers, const FieldUnderCheck& f, SortedTableFile& code00);

}  // namespace tov
