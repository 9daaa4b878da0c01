#pragma once

namespace tov::console {

// SIGTERM, SIGHUP and SIGINT only note that they came; SIGWINCH notes a new window size.
// Installed before curses starts, so that curses keeps its hands off them.
void installTerminalSignals();
void restoreDefaultSignals();

int takePendingStopSignal();   // the signal that asks the program to end, or 0
bool takeWindowChanged();

// Puts the terminal back as it was; safe to call when it is already restored.
void restoreTerminal() noexcept;
// Makes sure the terminal is restored at exit and when the program stops on a fatal error.
void guardTerminalRestoration();

}  // namespace tov::console
