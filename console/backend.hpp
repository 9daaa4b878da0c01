#pragma once

#include <stdexcept>

#include <optional>

#include "console/keys.hpp"
#include "console/mouse.hpp"

namespace tov::console {

class Screen;
class FileSystem;
struct ScreenChanges;

// The terminal went away or the program was told to stop (SIGHUP, SIGTERM, SIGINT).
struct TerminalGone : std::runtime_error {
    explicit TerminalGone(int signalNumber)
        : std::runtime_error("terminal gone"), signal(signalNumber) {}
    int signal;
};

// What a screen, keyboard and clock must offer. Two implementations: the terminal
// (ncursesw) and the headless one of the tests. Nothing above console/ sees them.
class Backend {
public:
    virtual ~Backend() = default;

    // Brings the terminal in line with `screen`, the console's copy of what it presents; `changes`
    // names the cells that differ from the previous present. The copy stays as it is until the
    // next present, so a backend may draw from it again at any time (after a resize, say). While
    // keys come faster than they are handled, a backend may hold the update back for its next
    // wait, which sends it unless more keys come first.
    virtual void present(const Screen& screen, const ScreenChanges& changes) = 0;
    virtual Key readKey() = 0;                        // the next DOS key, or "" at once when none
    // Sleeps until a key is waiting or `seconds` have passed (infinity: until a key).
    virtual void waitForKey(double seconds) = 0;
    virtual double secondsOfDay() = 0;                // hours * 3600 + minutes * 60 + seconds
    virtual void beep() = 0;
    virtual bool monochromeAdapter() const = 0;

    // The mouse, for programs that want it: reporting starts with enableMouse(); clicks read
    // with the keys are handed out here, oldest first.
    virtual void enableMouse() {}
    virtual std::optional<MouseClick> takeMouseClick() { return std::nullopt; }       // the video mode byte says 7
    // The console hands over its drives, for a status line that shows them.
    virtual void attachDrives(FileSystem&) {}
    // The diskette in a drive was changed.
    virtual void drivesChanged() {}
};

}  // namespace tov::console
