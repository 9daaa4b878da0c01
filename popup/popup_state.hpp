#pragma once

namespace tov {

struct PopupState {
    int pickListRow = 0;   // the screen row the current field's list is anchored to
};

}  // namespace tov
