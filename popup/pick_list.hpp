#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace tov {

// The result codes of a pick list besides the count of returned values.
inline constexpr int kPickListEscaped = -1;
inline constexpr int kPickListHelp = -3;

// The list of `listCode` in a window that keeps clear of `anchorRow`. After Enter, `results`
// holds the returned columns of the chosen entry (value l in results[l - 1], each its full
// column width) and the result is their count; Esc gives -1 and F1 -3, leaving `results`
// as it was. Both files are opened and closed within the call; each list line is read from
// the code data file whenever it is drawn.
int runPickList(Engine& e, std::string_view listCode, std::vector<std::string>& results, int anchorRow);

}  // namespace tov
