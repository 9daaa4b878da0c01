#pragma once

#include <string>
#include <string_view>

namespace tov {

// The numeric value of a text: leading blanks skipped, then an optional sign, digits and one
// decimal point; reading stops at the first character that cannot continue the number.
// A text without a leading number is 0.
double numericValue(std::string_view text);

// The standard number form of classic BASIC: a blank (or a minus) before the digits, up to
// 7 significant digits, no zero before the point (" 12", "-3", " .5", " 1.5E+08").
std::string numberText(double value);

// The same followed by one blank, as numbers are written on the screen (" 12 ").
inline std::string numberTextForScreen(double value) { return numberText(value) + ' '; }

// Nearest whole number, as the classic conversion of a single-precision value to an index.
int roundToInt(double value);

}  // namespace tov
