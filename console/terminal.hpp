#pragma once

#include <memory>
#include <stdexcept>

#include "console/backend.hpp"

namespace tov::console {

class FileSystem;

// The programs were not started on a terminal they can draw on: the reason, in one line
// ("TERM is not set", "standard input is not a terminal", "unknown terminal type 'xyz'").
struct NoTerminal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The terminal backend on ncursesw: raw mode, keys decoded to DOS keys, CP437 drawn as
// Unicode, DOS colours mapped to the terminal's. Restores the terminal on every exit.
// SIGTERM, SIGHUP and SIGINT make the next readKey() or waitForKey() raise TerminalGone,
// so that the program can keep what was typed before it exits.
class TerminalBackend : public Backend {
public:
    TerminalBackend();
    ~TerminalBackend() override;

    void present(const Screen& screen, const ScreenChanges& changes) override;
    Key readKey() override;
    void waitForKey(double seconds) override;
    double secondsOfDay() override;
    void beep() override;
    bool monochromeAdapter() const override;
    void enableMouse() override;
    std::optional<MouseClick> takeMouseClick() override;

    // The status line below the screen shows the drives and their diskettes.
    void attachDrives(FileSystem& files) override;
    void drivesChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tov::console
