#pragma once
// The raw forms of a source folder: data files kept as they are where the readable sources cannot
// say what they hold (see FORMAT.md, "Raw forms").

#include <map>
#include <string>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// The folder of files copied unchanged into the data set, and the list of files not to write.
inline const std::string rawFolderPrefix = "raw/";
inline const std::string absentListName = "absent.txt";

// Puts every raw/NAME of the sources in place of the compiled NAME, and removes the files that
// absent.txt names. `sources` maps source file names ("raw/NAME" for raw files) to their bytes.
void applyRawForms(const std::map<std::string, std::string>& sources, OutputFiles& files, Problems& problems);

}  // namespace tov::datatool
