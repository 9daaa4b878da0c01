#pragma once
// The engine's bounded halving search, to find out which keys of a table it can reach.

#include <cmath>
#include <functional>
#include <string>

namespace tov::datatool {

// Entry number 1..n equal to the key, or 0 when the search gives up after `probeLimit` probes.
// The bounds move to the midpoint itself, and a move upward biases the next midpoint up by 0.5.
inline int searchSortedTable(const std::function<std::string(int)>& entryAt, int n, const std::string& key,
                             int probeLimit) {
    double lo = 1, hi = n, bias = 0;
    for (int probes = 1; probes <= probeLimit; ++probes) {
        int mid = static_cast<int>(std::floor((lo + hi) / 2 + bias));
        std::string entry = entryAt(mid);
        if (entry < key) { lo = mid; bias = 0.5; }
        else if (entry > key) { hi = mid; bias = 0; }
        else return mid;
    }
    return 0;
}

}  // namespace tov::datatool
