// The idle screen: after idleLimit seconds without a key, "TOV" wanders over a blank screen
// once a second until a key brings the page back. The key is not used as input.
#include "engine/display.hpp"
#include "engine/keyboard.hpp"

namespace tov {

namespace {

constexpr double kSecondsPerDay = 86400;

// The clock has moved on at least one second past `start`, across midnight too.
bool secondHasPassed(double now, double start) {
    double elapsed = now - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return elapsed >= 1;
}

void moveMark(Engine& e) {
    locate(e, e.idleMarkRow, e.idleMarkColumn);
    print(e, "   ");
    e.idleMarkRow = static_cast<int>(e.console.random() * 23) + 1;
    e.idleMarkColumn = static_cast<int>(e.console.random() * 75) + 1;
    locate(e, e.idleMarkRow, e.idleMarkColumn);
    print(e, "TOV");
}

}  // namespace

Step idleScreen(Engine& e) {
    setColour(e, normalColour);
    e.console.screen().clear();
    e.idleMarkRow = 12;
    e.idleMarkColumn = 38;
    for (;;) {
        const double start = e.console.secondsOfDay();
        if (!e.console.pollKey().empty()) return Step::EnterPageFromSkipTest;
        moveMark(e);
        while (!secondHasPassed(e.console.secondsOfDay(), start)) {
            if (!e.console.pollKey().empty()) return Step::EnterPageFromSkipTest;
        }
    }
}

}  // namespace tov
