#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "console/keys.hpp"

namespace tov::console {
class Console;
}

namespace tov::forms {

// A mouse click on a screen cell (0-based).
struct MouseClick {
    int row = 0;
    int column = 0;
};

// What the toolkit reacts to: a DOS key or a click.
using InputEvent = std::variant<console::Key, MouseClick>;

// Where the events come from. Modal parts of the toolkit (menus, message boxes) read from the
// same source as the window's own loop.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual InputEvent next() = 0;   // waits for the next event
    // An event is already there (the toolkit then handles it before it paints the window again).
    virtual bool eventWaiting() { return false; }
};

// Events from the console's keyboard and from a mouse where the terminal reports one: the
// console's clicks (1-based, as on the screen) become the toolkit's 0-based cells. A `mouse`
// given here is asked instead of the console's.
class ConsoleInput : public InputSource {
public:
    using MousePoll = std::function<std::optional<MouseClick>()>;

    explicit ConsoleInput(console::Console& console, MousePoll mouse = {});
    InputEvent next() override;
    bool eventWaiting() override;

private:
    console::Console& console_;
    MousePoll mouse_;
    std::optional<InputEvent> held_;   // looked at by eventWaiting(), handed out next

};

}  // namespace tov::forms
