#include "console/keys.hpp"

#include <cctype>
#include <string_view>

namespace tov::console {

std::uint8_t letterScanCode(char letter) {
    // The letter keys of the PC keyboard, row by row, with the scan code of each row's first key.
    struct KeyRow { std::string_view letters; std::uint8_t firstScan; };
    static constexpr KeyRow rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const KeyRow& row : rows) {
        const auto at = row.letters.find(upper);
        if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.firstScan + at);
    }
    return 0;
}

}  // namespace tov::console
