#pragma once

#include "popup/list_window.hpp"
#include "popup/pick_list_index.hpp"

namespace tov {

// The window of a list as its index shapes it, kept clear of `anchorRow`.
ListWindow pickListWindow(const PickListIndex& index, int anchorRow);

}  // namespace tov
