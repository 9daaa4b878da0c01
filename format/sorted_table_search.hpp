#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tov {

// Probe limits: the most entries one search reads. With a limit L every entry of a table
// of up to 2^L - 1 entries is found.
namespace probeLimit {
inline constexpr int code00 = 9;             // CODE00.QSV, up to 511 entries
inline constexpr int check1 = 9;             // CHECK1.QSV, up to 511 entries
inline constexpr int descriptionTable = 13;  // CODEnn tables of description fields, up to 8191
inline constexpr int stateCodes = 6;
inline constexpr int twoCharCodes = 5;
}  // namespace probeLimit

// The size of the largest table whose every entry a search of `limit` probes reaches.
constexpr int reachableEntries(int limit) { return (1 << limit) - 1; }

// Reads the comparable part of entry k (0 <= k <= n).
template <class Reader>
concept EntryReader = requires(Reader reader, int k) {
    { reader(k) } -> std::convertible_to<std::string_view>;
};

// The bounded halving search over a table sorted in byte order. Gives the entry number
// (1..n) of the entry equal to the key, or 0 when it is not found within the probe limit.
//
// The bounds move to the midpoint itself, not past it, and after an upward move the next
// midpoint rounds up. A key that is not in the table therefore never empties the range:
// the search swings between two neighbours until the limit ends it, so an absent key
// always costs the full number of probes. With n = 0 the one entry read is entry 0 (for a
// file, its count record), and the search finds nothing.
template <EntryReader Reader>
int searchSortedTable(Reader&& readEntry, int n, std::string_view key, int limit) {
    int lo = 1;
    int hi = n < 0 ? 0 : n;
    bool roundUp = false;   // the classic bias of 0.5 after an upward move
    for (int probes = 1; probes <= limit; ++probes) {
        const int mid = roundUp ? (lo + hi + 1) / 2 : (lo + hi) / 2;
        const std::string entry{readEntry(mid)};
        const int order = std::string_view(entry).compare(key);
        if (order < 0) {
            lo = mid;
            roundUp = true;
        } else if (order > 0) {
            hi = mid;
            roundUp = false;
        } else {
            return mid;
        }
    }
    return 0;
}

}  // namespace tov
