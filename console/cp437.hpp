#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tov::console {

// Code page 437, the character set of the PC's text screen and of every DOS file.
char32_t cp437ToUnicode(std::uint8_t byte);
// Only the upper half (128-255) is mapped back: the lower half is ASCII and control keys.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);
std::string cp437ToUtf8(std::string_view bytes);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace tov::console
