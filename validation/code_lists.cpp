#include "validation/code_lists.hpp"

#include "format/sorted_table_search.hpp"

namespace tov {

namespace {

constexpr std::size_t kCodeWidth = 2;

// Membership by the bounded search, as every sorted table is searched; the limits used
// reach every entry of both lists, so this is exact membership.
bool inCodeList(std::string_view list, std::string_view answer, int limit) {
    if (answer.size() != kCodeWidth) return false;
    auto code = [list](int k) {
        return k < 1 ? std::string_view{} : list.substr((k - 1) * kCodeWidth, kCodeWidth);
    };
    const int n = static_cast<int>(list.size() / kCodeWidth);
    return searchSortedTable(code, n, answer, limit) != 0;
}

}  // namespace

bool isStateCode(std::string_view answer) {
    return inCodeList(stateCodes, answer, probeLimit::stateCodes);
}

bool isTwoCharCode(std::string_view answer) {
    return inCodeList(twoCharCodes, answer, probeLimit::twoCharCodes);
}

int threeDigitCodePosition(std::string_view answer) {
    constexpr std::size_t kWidth = 3;
    for (std::size_t p = 0; p * kWidth < threeDigitCodes.size(); ++p) {
        if (threeDigitCodes.substr(p * kWidth, kWidth) == answer) return static_cast<int>(p) + 1;
    }
    return 0;
}

}  // namespace tov
