#pragma once

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// A note when field `number` holds a number whose answer the program writes itself (391-396)
// and the field is not one the program fills (type 24).
void noteFixedFieldNumber(const CompiledDataSet& data, int number, const SourcePlace& at, Problems& problems);

}  // namespace tov::datatool
