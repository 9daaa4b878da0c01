/*
 * Queues keys, clicks and actions and hands them out in order; the queueing calls return the
 * object, so they can be chained.
 */
#include "forms/scripted_input.hpp"

#include "console/headless.hpp"

namespace tov::forms {

ScriptedInput& ScriptedInput::key(console::Key key) {
    script_.emplace_back(InputEvent{std::move(key)});
    return *this;
}

ScriptedInput& ScriptedInput::type(std::string_view text) {
    for (char c : text) key(console::characterKey(c));
    return *this;
}

ScriptedInput& ScriptedInput::click(int row, int column) {
    script_.emplace_back(InputEvent{MouseClick{row, column}});
    return *this;
}

ScriptedInput& ScriptedInput::then(Action action) {
    script_.emplace_back(std::move(action));
    return *this;
}

InputEvent ScriptedInput::next() {
    while (!script_.empty()) {
        // The item leaves the queue before its action runs, so an action may itself add to the
        // script.
        auto item = std::move(script_.front());
        script_.pop_front();
        if (auto* event = std::get_if<InputEvent>(&item)) return *event;
        std::get<Action>(item)();
    }
    throw console::ScriptEnded();
}

}  // namespace tov::forms
