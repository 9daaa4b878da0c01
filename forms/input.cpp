#include "forms/input.hpp"

#include "console/console.hpp"

namespace tov::forms {

namespace {

ConsoleInput::MousePoll clicksOf(console::Console& console) {
    return [&console]() -> std::optional<MouseClick> {
        const auto click = console.takeMouseClick();
        if (!click) return std::nullopt;
        return MouseClick{click->row - 1, click->column - 1};
    };
}

}  // namespace

ConsoleInput::ConsoleInput(console::Console& console, MousePoll mouse)
    : console_(console), mouse_(mouse ? std::move(mouse) : clicksOf(console)) {}

// pollKey sleeps a tick when it finds nothing, so this loop never spins.
InputEvent ConsoleInput::next() {
    for (;;) {
        if (auto click = mouse_()) return *click;
        console::Key key = console_.pollKey();
        if (!key.empty()) return key;
    }
}

}  // namespace tov::forms
