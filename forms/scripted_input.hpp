#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <variant>

#include "forms/input.hpp"

namespace tov::forms {

// Events from a script, for tests of a form: keys, clicks, and actions run at their place in
// the script (to change a diskette between two keys, say). An empty script raises
// console::ScriptEnded, as the headless keyboard does.
class ScriptedInput : public InputSource {
public:
    using Action = std::function<void()>;

    ScriptedInput& key(console::Key key);
    ScriptedInput& type(std::string_view text);   // each character a key
    ScriptedInput& click(int row, int column);
    ScriptedInput& then(Action action);
    std::size_t eventsLeft() const { return script_.size(); }

    InputEvent next() override;

private:
    std::deque<std::variant<InputEvent, Action>> script_;
};

}  // namespace tov::forms
