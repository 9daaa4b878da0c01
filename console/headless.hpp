#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/backend.hpp"
#include "console/keys.hpp"

namespace tov::console {

// Raised by the headless keyboard when its script has run out: the program under test stops.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("key script ended") {}
};

// The backend of the tests: keys from a script, a clock the test sets and moves, beeps
// counted. The screen is read back through Console::screen().
class HeadlessBackend : public Backend {
public:
    struct Pause { double seconds; };             // no key for this long (clock moves on)
    struct HangUp { int signal; };                // the terminal goes away: TerminalGone
    using ScriptItem = std::variant<Key, Pause, HangUp>;

    // Script helpers.
    void type(std::string_view text);           // each character a key
    void press(Key key);
    void pause(double seconds);
    void hangUp(int signal);
    std::size_t keysLeft() const;

    void setSecondsOfDay(double seconds) { clock_ = seconds; }
    void advance(double seconds);
    double tick() const { return tick_; }
    void setMonochrome(bool mono) { mono_ = mono; }
    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    long polls() const { return polls_; }

    void present(const Screen&, const ScreenChanges&) override { ++presents_; }
    Key readKey() override;
    // The clock moves on in whole ticks until the pause ends or the time is up, at least a tick.
    void waitForKey(double seconds) override;
    double secondsOfDay() override { return clock_; }
    void beep() override { ++beeps_; }
    bool monochromeAdapter() const override { return mono_; }

private:
    std::deque<ScriptItem> script_;
    double pauseLeft_ = 0;
    double clock_ = 12 * 3600;
    double tick_ = 0.01;
    bool mono_ = false;
    int beeps_ = 0;
    int presents_ = 0;
    long polls_ = 0;
};

}  // namespace tov::console
