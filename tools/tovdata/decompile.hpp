#pragma once
// The decompiler: any data set back to readable sources (see FORMAT.md) that compile to it byte
// for byte; what the readable sources cannot say is kept in raw forms.

#include <filesystem>

#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

struct DecompileReport {
    Problems notes;   // one per place kept raw or shown otherwise than stored
    Problems faults;  // the folders could not be read or written; nothing else stops it
};

// Writes the sources of the data set into `sourceDir`, which must be new or empty.
DecompileReport decompileDataSet(const std::filesystem::path& dataSet, const std::filesystem::path& sourceDir);

// The sources of the data files (file name -> bytes), raw forms included; notes go to `notes`.
SourceFiles decompileFiles(const OutputFiles& dataSet, Problems& notes);

}  // namespace tov::datatool
