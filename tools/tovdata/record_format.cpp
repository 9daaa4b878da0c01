/*
 * Turns numbers and texts into fixed-width pieces of a record and reads numbers back leniently.
 * Padded numbers may grow beyond their width, while fitted texts are cut to it. The digit test is
 * the guard the readers use before std::stoi.
 */
#include "tools/tovdata/record_format.hpp"

#include <cctype>
#include <cstdlib>

namespace tov::datatool {

// The width is a minimum: 7 in width 3 gives "007", but 1234 stays "1234".
std::string zeroPadded(long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string blankPadded(long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

// The result has exactly the given width, cut or filled with blanks on the right.
std::string fitted(const std::string& text, int width) {
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

// Reads the longest number at the start and ignores the rest: " 12.5.3" gives 12.5, "1e5" gives 1,
// and a text without digits gives 0.
double numericValue(const std::string& text) {
    std::string::size_type i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) number += static_cast<char>(c);
        else if (c == '.' && !point) { point = true; number += '.'; }
        else break;
    }
    return std::strtod(number.c_str(), nullptr);
}

// An empty text is not a number. The characters are read as unsigned because std::isdigit is
// undefined for negative values.
bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}

}  // namespace tov::datatool
