#pragma once
// The readers of the check tables (CHECK1, CHECK2, CHECK3, CODE00): the bytes, as the contents of
// the table (no drive holds them), are read by the check rule's reading of its table, over the
// filled application, as every field that carries the rule is checked: with the answers of
// the application, then with codes taken from the table itself (CHECK3: every code it flags), so
// that the look-ups find entries. Which fields carry each rule is decided once per process; an
// input only has its table read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answers.hpp"
#include "validation/field_under_check.hpp"

namespace tov::fuzzing {

using TableReader = std::function<void(std::string_view bytes)>;

// The reader of `table` (a name of validation/check_table_names.hpp) for the application whose
// answers are `filled` and whose fields are `fields` (each with its definition, in page order).
// Throws std::logic_error when none of the fields carries the rule that reads the table.
TableReader checkTableReader(std::string_view table, const Answers& filled, const std::vector<FieldUnderCheck>& fields);

// The seeds of the table's reader cut from the delivered table: a sorted table becomes tables of a
// few dozen of its entries each, the others stay whole.
std::vector<std::string> checkTableSeeds(std::string_view table, const std::string& delivered);

}  // namespace tov::fuzzing
