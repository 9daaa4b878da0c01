#pragma once
// Text as the office formats want it (the input is UTF-8 already).

#include <string>
#include <string_view>

namespace tov::datatool {

// One RFC 4180 field: quoted (with quotes doubled) when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);
// A JSON string literal, with its quotes.
std::string jsonString(std::string_view text);

}  // namespace tov::datatool
