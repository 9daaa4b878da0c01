#pragma once

#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "popup/list_position.hpp"
#include "popup/window_geometry.hpp"

namespace tov {

// The text of item n of a list, as its line shows it. Called for every line on every draw,
// so a list is never held in memory by the window.
using ListLineSource = std::function<std::string(int item)>;

// How the window waits: the pick list waits for a key, the page directory polls the
// keyboard and draws its lines again after every poll.
enum class KeyWait { UntilKey, PollEachDraw };

// The window routine both lists share. What differs between them is in here, not in code.
struct ListWindow {
    WindowGeometry geometry;
    ListShape shape;
    JumpTable jumps{};
    KeyWait keyWait = KeyWait::UntilKey;
    ListPosition start;
};

struct ListOutcome {
    ListEnding ending = ListEnding::Escape;
    int item = 0;   // the highlighted item when the list ended
};

// Draws the frame, then the lines and handles keys until Enter, Esc or F1. The window is
// drawn over the page without saving what was under it.
ListOutcome runListWindow(Engine& e, const ListWindow& window, const ListLineSource& lineText);

}  // namespace tov
