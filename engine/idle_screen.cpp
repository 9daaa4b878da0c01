// The idle screen: after idleLimit seconds without a key, "TOV" wanders over a blank screen
// once a second until a key brings the page back. The key is not used as input.
#include "engine/display.hpp"
#include "engine/keyboard.hpp"

namespace tov {

namespace {

constexpr double kSecondsPerDay = 86400;

// Seconds until the clock has moved on one second past `start`, across midnight too.
double restOfTheSecond(double now, double start) {
    double elapsed = now - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return 1 - elapsed;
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
        if (!e.console.pollKey(0.0).empty()) return Step::EnterPageFromSkipTest;
        moveMark(e);
        for (;;) {
            const double rest = restOfTheSecond(e.console.secondsOfDay(), start);
            if (rest <= 0) break;
            if (!e.console.pollKey(rest).empty()) return Step::EnterPageFromSkipTest;
        }
    }
}

}  // namespace tov
