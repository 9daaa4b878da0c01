#pragma once

namespace tov::console {

// A press of the left mouse button on a screen cell, where the terminal reports the mouse.
// Rows and columns are 1-based, as on the screen.
struct MouseClick {
    int row = 0;
    int column = 0;
};

}  // namespace tov::console
