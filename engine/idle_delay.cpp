// Ctrl+O: the idle delay in minutes, typed on row 1.
#include "console/numbers.hpp"
#include "engine/commands.hpp"
#include "engine/display.hpp"

namespace tov {

namespace {

constexpr int kIdleDelayQuestion = 146;

}  // namespace

Step setIdleDelay(Engine& e) {
    showMessage(e, kIdleDelayQuestion);
    locate(e, 1, 1);
    const double minutes = numericValue(e.console.readLine());
    if (minutes >= 1 && minutes < 31) e.idleLimit = minutes * 60;
    return Step::ActivateField;
}

}  // namespace tov
