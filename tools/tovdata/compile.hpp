#pragma once
// The data-set compiler: readable sources (see FORMAT.md) in, the engine's data files out.

#include <filesystem>
#include <map>
#include <string>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"
#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

// The files of a source folder by name; a file of the raw/ folder is named "raw/NAME".
using SourceFiles = std::map<std::string, std::string>;

// Compiles the source folder into the output folder (created when missing). Returns the faults and
// notes of the source; when there is a fault, nothing is written.
Problems compileDataSet(const std::filesystem::path& source, const std::filesystem::path& output);

// Every regular file of the source folder and of its raw/ folder.
SourceFiles readSourceFiles(const std::filesystem::path& dir);

// Every source read by the reader of its kind, in reading order; `folder` names the source folder
// in faults. A required source missing is a fault.
DataSetSource readSources(const SourceFiles& sources, const std::string& folder, Problems& problems);

// The first error of a line is the one to mend; those after it mostly follow from it (a tab
// shifts every column after it, an unknown name leaves a reference empty).
void keepFirstErrorOfEachLine(Problems& problems);

// The data files the sources give, raw forms applied; `folder` names the source folder in faults.
OutputFiles compileSources(const SourceFiles& sources, const std::string& folder, Problems& problems);

}  // namespace tov::datatool
