#pragma once

#include <string_view>

namespace tov {

enum class TemplateLine { EndOfFile, EndOfPage, Text };

// "END FILE" and "END PAGE" are recognised by the first eight characters alone.
TemplateLine templateLineKind(std::string_view line);

}  // namespace tov
