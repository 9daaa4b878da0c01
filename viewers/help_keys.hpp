#pragma once

#include "console/keys.hpp"
#include "engine/engine.hpp"
#include "viewers/help_visit.hpp"

namespace tov {

enum class HelpWait { GoesOn, Ends };

// One key of the help viewer: moves the display (by setting helpLine), edits the typed
// response on row 1, or stores it as the current field's answer. A wait that ends with
// helpLine unchanged shows the next page, or ends the visit on the last page.
HelpWait handleHelpKey(Engine& e, HelpVisit& visit, const console::Key& key);

}  // namespace tov
