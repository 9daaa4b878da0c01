// The keyboard loop and the help viewer wait for keys until the idle screen is due.
#include "engine/keyboard.hpp"

namespace tov {

std::optional<console::Key> pollKeyBeforeIdle(Engine& e) {
    const double idle = e.console.secondsOfDay() - e.lastKeyTime;
    if (idle > e.idleLimit) return std::nullopt;
    return e.console.pollKey(e.idleLimit - idle);
}

}  // namespace tov
