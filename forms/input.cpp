#include "forms/input.hpp"

#include "console/console.hpp"

namespace tov::forms {

ConsoleInput::ConsoleInput(console::Console& console, MousePoll mouse)
    : console_(console), mouse_(std::move(mouse)) {}

// pollKey sleeps a tick when it finds nothing, so this loop never spins.
InputEvent ConsoleInput::next() {
    for (;;) {
        if (mouse_) {
            if (auto click = mouse_()) return *click;
        }
        console::Key key = console_.pollKey();
        if (!key.empty()) return key;
    }
}

}  // namespace tov::forms
