#pragma once
// The data-set compiler: readable sources (see FORMAT.md) in, the engine's data files out.

#include <filesystem>

#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// Compiles the source folder into the output folder (created when missing). Returns the faults of
// the source; when there is any, nothing is written.
Problems compileDataSet(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace tov::datatool
