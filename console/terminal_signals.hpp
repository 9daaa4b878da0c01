#pragma once

#include <csignal>

namespace tov::console {

// SIGTERM, SIGHUP and SIGINT only note that they came; SIGWINCH notes a new window size.
// Installed before curses starts, so that curses keeps its hands off them.
void installTerminalSignals();
void restoreDefaultSignals();

int takePendingStopSignal();   // the signal that asks the program to end, or 0
bool takeWindowChanged();

// While one of these lives, the signals above wait (blocked); `open` is the mask to wait under,
// as ppoll() takes it, so that a signal ends the wait instead of slipping in before it.
struct TerminalSignalsHeld {
    TerminalSignalsHeld();
    ~TerminalSignalsHeld();
    TerminalSignalsHeld(const TerminalSignalsHeld&) = delete;
    TerminalSignalsHeld& operator=(const TerminalSignalsHeld&) = delete;

    sigset_t open;
};

// Puts the terminal back as it was; safe to call when it is already restored.
void restoreTerminal() noexcept;
// Makes sure the terminal is restored at exit and when the program stops on a fatal error.
void guardTerminalRestoration();

}  // namespace tov::console
