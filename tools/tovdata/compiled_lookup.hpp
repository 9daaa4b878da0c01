#pragma once
// Finding things in a resolved data set: code tables, pick lists and what a list can return.

#include <string>

#include "tools/tovdata/compiled_model.hpp"

namespace tov::datatool {

const CompiledCodeTable* findCodeTable(const CompiledDataSet& data, const std::string& number);
const PickListIndex* findPickList(const CompiledDataSet& data, const std::string& code);

// The pick list of a field of type 60, or null (another type, or a list that does not exist).
const PickListIndex* pickListOf(const CompiledDataSet& data, int field);

// The text of column `column` (from 1) of a table's entry, blank-padded to its width (empty for
// a column the table does not have).
std::string columnText(const CompiledCodeTable& table, const std::string& record, int column);

// The field `number` (from 1), or null when the application has no such field.
const CompiledField* fieldNumbered(const CompiledDataSet& data, int number);

}  // namespace tov::datatool
