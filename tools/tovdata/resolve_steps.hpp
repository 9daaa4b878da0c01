#pragma once
// The steps of resolving a data-set source, each filling its part of the compiled data set.

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/field_names.hpp"

namespace tov::datatool {

void resolvePages(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems);
void resolveFieldTypes(const DataSetSource& source, CompiledDataSet& data, Problems& problems);
void resolveCodeTables(const DataSetSource& source, CompiledDataSet& data, Problems& problems);
void resolvePrints(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems);
void resolveMapAndAnswers(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data,
                          Problems& problems);

}  // namespace tov::datatool
