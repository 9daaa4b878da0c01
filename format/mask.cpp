/*
 * Compares an entry with a picture mask position by position, and with a list of masks by trying
 * each in turn until one fits. Character ranges are spelled out instead of taken from the C
 * library, so the locale has no influence.
 */
#include "format/mask.hpp"


namespace tov {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only a-z are folded; bytes above 127 are never letters here.
bool isLetter(char c) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper >= 'A' && upper <= 'Z';
}

bool fitsClass(char entryChar, char maskChar) {
    switch (maskChar) {
    case 'N': return isDigit(entryChar);
    case 'A': return isLetter(entryChar);
    case '-': return entryChar == '-' || entryChar == ' ';
    case '%': return entryChar == '/' || entryChar == '-' || entryChar == '\\' || entryChar == ' ';
    case '.': return entryChar == '.';
    case ',': return entryChar == ',';
    default: return true;
    }
}

}  // namespace

bool matchMask(std::string_view entry, std::string_view mask) {
    // Settled first, because the loop indexes the mask with the entry's positions. An empty entry
    // fits an empty mask.
    if (entry.size() != mask.size()) return false;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (!fitsClass(entry[i], mask[i])) return false;
    }
    return true;
}

bool matchesAnyMask(std::string_view entry, std::initializer_list<std::string_view> masks) {
    for (std::string_view mask : masks) {
        if (matchMask(entry, mask)) return true;
    }
    return false;
}

}  // namespace tov
