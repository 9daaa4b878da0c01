#pragma once

#include <optional>
#include <string_view>

namespace tov::console {

// The plain (ASCII) form of a typed or pasted character that code page 437 lacks or holds
// only as a look-alike: typographic quotes and dashes, the ellipsis, the euro sign, the
// no-break and other wide blanks. Nothing for any other character.
//
// A fixed table rather than the C library's transliteration: iconv's //TRANSLIT gives
// different results in different locales, writes "--" for a dash, and marks a character it
// cannot map with a "?" that cannot be told from a typed one.
std::optional<std::string_view> plainFormOf(char32_t codePoint);

}  // namespace tov::console
