#pragma once
// A content hash to tell whether a saved application changed since it was last exported.

#include <string>
#include <string_view>

namespace tov::datatool {

// 64-bit FNV-1a of the bytes, as 16 hexadecimal digits.
std::string contentHash(std::string_view bytes);

}  // namespace tov::datatool
