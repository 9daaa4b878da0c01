#pragma once

#include <string_view>

namespace tov {

// "NUMERICD": at least one character, every one a digit.
bool isDigitString(std::string_view entry);

// "NUMERIC": digits only; or ".N" / ".NN"; or a whole part of 1-3 digits, or 4-6 digits
// with one comma before the last three, then nothing, a lone point, or a point and one or
// two digits.
bool isNumericAmount(std::string_view entry);

}  // namespace tov
