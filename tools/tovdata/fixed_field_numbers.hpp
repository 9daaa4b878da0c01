#pragma once
// Notes on field numbers and types the program gives a meaning of its own, after the sample
// application's numbering: a field there that is not made for that meaning gets it anyway.

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// A note when field `number` holds a number the program reads or writes in a fixed way and the
// field's type or use does not fit it.
void noteFixedFieldNumber(const CompiledDataSet& data, int number, const FieldSource& line, Problems& problems);

// A note when field `number` has a type whose rule reads or reports on fixed fields (types 21,
// 23, 25, 30-32 and 55) in an application where those fields are not what the rule expects.
void noteFixedFieldType(const CompiledDataSet& data, int number, const SourcePlace& at, Problems& problems);

}  // namespace tov::datatool
