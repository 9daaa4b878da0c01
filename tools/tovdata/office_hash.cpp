/*
 * Folds the bytes in order into one integer, then formats it.
 */
#include "tools/tovdata/office_hash.hpp"

#include <cstdint>
#include <cstdio>

namespace tov::datatool {

std::string contentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Unsigned first, so bytes from 0x80 up cannot sign-extend across the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    // 16 digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace tov::datatool
