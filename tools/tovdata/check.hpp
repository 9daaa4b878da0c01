#pragma once
// The data-set checker: everything in a data-set folder that would make the programs misbehave.

#include <filesystem>

#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// Examines the data set in the folder (compiled or written by hand). A result without errors
// (notes at most) means the programs can work with it.
Problems checkDataSet(const std::filesystem::path& dir);

// What a clean check reports: "ok: N pages, M fields, K files".
struct DataSetSize {
    int pages = 0, fields = 0, files = 0;
};
Problems checkDataSet(const std::filesystem::path& dir, DataSetSize& size);

}  // namespace tov::datatool
