/*
 * Merges the console's keys and mouse clicks into one stream of events, with a one-event buffer so
 * that eventWaiting() can look ahead without losing what it took.
 */
#include "forms/input.hpp"

#include <utility>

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

// pollKey sleeps until input comes when it finds no key, so this loop never spins.
InputEvent ConsoleInput::next() {
    if (held_) return *std::exchange(held_, std::nullopt);
    for (;;) {
        // The mouse is asked before each wait, so a wait that ends with an empty key leads back to
        // it.
        if (auto click = mouse_()) return *click;
        console::Key key = console_.pollKey(console::kForever);
        if (!key.empty()) return key;
    }
}

bool ConsoleInput::eventWaiting() {
    if (held_) return true;
    held_ = mouse_();
    // A key is taken only when no click is held, since it would overwrite the click.
    if (!held_ && console_.keyWaiting()) held_ = console_.pollKey(0.0);
    return held_.has_value();
}

}  // namespace tov::forms
