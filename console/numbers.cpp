#include "console/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <version>

namespace tov {

namespace {

constexpr int kSignificantDigits = 7;   // single precision

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The longest prefix of `text` that has the form [sign] digits [. digits].
std::string_view leadingNumber(std::string_view text) {
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool seenPoint = false;
    while (end < text.size() && (isDigit(text[end]) || (text[end] == '.' && !seenPoint))) {
        if (text[end] == '.') seenPoint = true;
        ++end;
    }
    return text.substr(0, end);
}

// The decimal digits of a value rounded to 7 significant digits, without trailing zeros,
// and the power of ten of the first digit: 1234.5 gives "1235" (7 digits "1234500") and 3.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double magnitude) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    // buffer is "d.dddddde+XX"
    Digits result;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (isDigit(*p)) result.digits += *p;
    result.exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

std::string fixedForm(const Digits& d) {
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 0) return "." + std::string(static_cast<std::size_t>(-integerDigits), '0') + d.digits;
    std::string text = d.digits;
    if (static_cast<int>(text.size()) <= integerDigits)
        return text + std::string(static_cast<std::size_t>(integerDigits) - text.size(), '0');
    return text.insert(static_cast<std::size_t>(integerDigits), ".");
}

std::string exponentForm(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

// Fixed form when it needs no more than 7 digit places (leading zeros after the point count).
bool fitsFixedForm(const Digits& d) {
    if (d.exponent >= 0) return d.exponent < kSignificantDigits;
    return -d.exponent - 1 + static_cast<int>(d.digits.size()) <= kSignificantDigits;
}

// The value of plain decimal digits with an optional point and exponent, in any locale. A C++
// library without from_chars for doubles (the browser build's) reads them through a stream
// on the classic locale.
double decimalValue(const std::string& digits) {
    double value = 0;
#if __cpp_lib_to_chars >= 201611L
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
#else
    std::istringstream stream(digits);
    stream.imbue(std::locale::classic());
    stream >> value;
#endif
    return value;
}

// The general form: [sign] digits [. digits], after the blanks.
double decimalNumber(std::string_view text) {
    std::string_view number = leadingNumber(text);
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    if (number.empty() || number == ".") return 0;
    std::string digits(number);
    if (digits.front() == '.') digits.insert(0, "0");   // from_chars wants a digit first
    const double value = decimalValue(digits);
    return negative ? -value : value;
}

}  // namespace

// Most numbers of the data files are a few digits without a point: they are read in one pass,
// exactly, without making a string; only the others take the general form.
double numericValue(std::string_view text) {
    constexpr std::size_t kExactDigits = 15;   // as many are exact in a double
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const std::size_t start = at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (negative || text[at] == '+')) ++at;
    const std::size_t firstDigit = at;
    const std::size_t exactEnd = std::min(text.size(), firstDigit + kExactDigits);
    std::int64_t whole = 0;
    for (; at < exactEnd && isDigit(text[at]); ++at) whole = whole * 10 + (text[at] - '0');
    if (at < text.size() && (isDigit(text[at]) || text[at] == '.')) return decimalNumber(text.substr(start));
    if (at == firstDigit) return 0;   // no digits: even after a minus, plain zero
    const auto value = static_cast<double>(whole);
    return negative ? -value : value;
}

std::string numberText(double value) {
    if (std::isnan(value)) return " 0";
    float single = static_cast<float>(value);
    if (std::isinf(single)) single = std::copysign(std::numeric_limits<float>::max(), single);
    if (single == 0) return " 0";
    // Whole numbers below 10^7 (counts, field and page numbers, what the check pass shows for
    // every field) are their digits: the same text as below, without the digit-by-digit work.
    constexpr float kFixedLimit = 1e7F;
    if (std::fabs(single) < kFixedLimit && single == std::trunc(single)) {
        const long whole = static_cast<long>(single);
        return (whole < 0 ? "-" : " ") + std::to_string(whole < 0 ? -whole : whole);
    }
    const Digits d = significantDigits(std::fabs(static_cast<double>(single)));
    const std::string sign = single < 0 ? "-" : " ";
    return sign + (fitsFixedForm(d) ? fixedForm(d) : exponentForm(d));
}

int roundToInt(double value) {
    const double single = static_cast<float>(value);
    if (std::isnan(single)) return 0;
    double nearest = std::floor(single + 0.5);
    // Halves go to the even neighbour, as the classic conversion does: 2.5 -> 2, 3.5 -> 4.
    if (nearest - single == 0.5 && std::fmod(nearest, 2.0) != 0) nearest -= 1;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (nearest < lowest) return std::numeric_limits<int>::min();
    if (nearest > highest) return std::numeric_limits<int>::max();
    return static_cast<int>(nearest);
}

}  // namespace tov
