#pragma once

namespace tov {

struct PrintState {
    int printChoice = 0;   // the menu entry chosen
    int choiceCount = 0;   // n: the control file's choices + "All of the above" + Cancel
    int printCopies = 1;
};

}  // namespace tov
