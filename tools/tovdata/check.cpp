#include "tools/tovdata/check.hpp"

namespace tov::datatool {

Problems checkDataSet(const std::filesystem::path&) { return {}; }

}  // namespace tov::datatool
