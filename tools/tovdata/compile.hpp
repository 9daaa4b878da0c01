#pragma once
// The data-set compiler: readable sources (see FORMAT.md) in, the engine's data files out.

#include <filesystem>
#include <map>
#include <string>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// The files of a source folder by name; a file of the raw/ folder is named "raw/NAME".
using SourceFiles = std::map<std::string, std::string>;

// Compiles the source folder into the output folder (created when missing). Returns the faults and
// notes of the source; when there is a fault, nothing is written.
Problems compileDataSet(const std::filesystem::path& source, const std::filesystem::path& output);

// Every regular file of the source folder and of its raw/ folder.
SourceFiles readSourceFiles(const std::filesystem::path& dir);

// The data files the sources give, raw forms applied; `folder` names the source folder in faults.
OutputFiles compileSources(const SourceFiles& sources, const std::string& folder, Problems& problems);

}  // namespace tov::datatool
