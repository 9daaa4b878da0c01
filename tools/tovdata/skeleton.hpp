#pragma once
// `tovdata new`: the sources of a small working application for an author to edit from.

#include <filesystem>

#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// The skeleton's source files by name: info, every message the engine shows (neutral wording),
// help with topic 81, one page of a few fields, an intro page, a print template and a map.
SourceFiles newApplicationSources();

// Writes the skeleton into `dir`, which must be missing or empty. Returns the faults.
Problems writeSkeleton(const std::filesystem::path& dir);

}  // namespace tov::datatool
