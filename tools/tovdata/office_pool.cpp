/*
 * Counts the cores, taking one where hardware_concurrency reports 0 for unknown.
 */
#include "tools/tovdata/office_pool.hpp"

namespace tov::datatool {

unsigned workerCount() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace tov::datatool
