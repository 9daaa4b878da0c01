#pragma once
// The fixed-width items of the data files: numbers in decimal text, texts blank-padded.

#include <string>

namespace tov::datatool {

// The number in exactly `width` digits with leading zeros ("07"). The caller keeps it in range.
std::string zeroPadded(long value, int width);

// The number right-aligned in `width` characters, blanks in front ("  7").
std::string blankPadded(long value, int width);

// The text cut or blank-padded on the right to exactly `width` characters.
std::string fitted(const std::string& text, int width);

// The classic numeric value of a text: leading blanks, optional sign, digits and one point;
// stops at the first character that cannot continue the number; 0 when there is no number.
double numericValue(const std::string& text);

// True when the text is one or more digits and nothing else.
bool isDigits(const std::string& text);

}  // namespace tov::datatool
