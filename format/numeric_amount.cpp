#include "format/numeric_amount.hpp"

#include <array>
#include <string>

#include "format/mask.hpp"

namespace tov {

namespace {

// The last 0, 1, 2, 4, 5 and 6 characters of "NNN,NN": the last three (",NN") are left out
// so that no mask starts with a comma.
constexpr std::string_view kPrefixSource = "NNN,NN";
constexpr std::array<int, 6> kPrefixLengths{0, 1, 2, 4, 5, 6};
constexpr std::array<std::string_view, 4> kTails{"N.NN", "N.N", "N.", "N"};

bool matchesAmountMask(std::string_view entry) {
    for (int length : kPrefixLengths) {
        const std::string_view prefix = kPrefixSource.substr(kPrefixSource.size() - length);
        for (std::string_view tail : kTails) {
            if (matchMask(entry, std::string(prefix).append(tail))) return true;
        }
    }
    return false;
}

}  // namespace

bool isDigitString(std::string_view entry) {
    if (entry.empty()) return false;
    for (char c : entry) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool isNumericAmount(std::string_view entry) {
    return isDigitString(entry) || matchesAnyMask(entry, {".N", ".NN"}) ||
           matchesAmountMask(entry);
}

}  // namespace tov
