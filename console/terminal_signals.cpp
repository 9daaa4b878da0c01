#include "console/terminal_signals.hpp"

#include <curses.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>

namespace tov::console {

namespace {

// What the handlers may touch: flags, nothing else.
volatile std::sig_atomic_t pendingStopSignal = 0;
volatile std::sig_atomic_t windowChanged = 0;

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void noteStopSignal(int signal) { pendingStopSignal = signal; }
extern "C" void noteWindowChange(int) { windowChanged = 1; }

void install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

[[noreturn]] void restoreAndAbort() {
    restoreTerminal();
    std::abort();
}

}  // namespace

void installTerminalSignals() {
    for (int signal : kStopSignals) install(signal, noteStopSignal);
    install(SIGWINCH, noteWindowChange);
}

void restoreDefaultSignals() {
    for (int signal : kStopSignals) install(signal, SIG_DFL);
    install(SIGWINCH, SIG_DFL);
}

int takePendingStopSignal() {
    const int signal = pendingStopSignal;
    pendingStopSignal = 0;
    return signal;
}

bool takeWindowChanged() {
    const bool changed = windowChanged != 0;
    windowChanged = 0;
    return changed;
}

TerminalSignalsHeld::TerminalSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kStopSignals) sigaddset(&held, signal);
    sigaddset(&held, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &held, &open);
}

TerminalSignalsHeld::~TerminalSignalsHeld() { pthread_sigmask(SIG_SETMASK, &open, nullptr); }

void restoreTerminal() noexcept {
    if (!stdscr) return;   // curses never started, or its screen is gone with the backend
    static constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1000l";
    (void)::write(STDOUT_FILENO, kMouseOff, sizeof kMouseOff - 1);
    if (!isendwin()) {
        // A terminal that keeps scroll-back (tmux, screen) may carry lines of the program's
        // screen over to the shell's when it was resized meanwhile: leave a blank screen.
        erase();
        refresh();
        endwin();
    }
}

void guardTerminalRestoration() {
    static const bool guarded = [] {
        std::atexit([] { restoreTerminal(); });
        std::set_terminate(restoreAndAbort);
        return true;
    }();
    (void)guarded;
}

}  // namespace tov::console
