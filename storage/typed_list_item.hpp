#pragma once

#include <string>
#include <string_view>

namespace tov {

// The first item of a typed line as a list input takes it: leading blanks skipped, the
// item ends at a comma (trailing blanks dropped), or it is "enclosed in quotes".
std::string firstListItem(std::string_view typed);

}  // namespace tov
