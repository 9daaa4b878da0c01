#include "console/terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "console/cp437.hpp"
#include "console/files.hpp"
#include "console/key_decoder.hpp"
#include "console/key_names.hpp"
#include "console/screen.hpp"
#include "console/screen_changes.hpp"
#include "console/terminal_look.hpp"
#include "console/terminal_signals.hpp"

namespace tov::console {

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr double kLongestSleep = 1e9;  // seconds; a longer wait is a wait for the next key
constexpr int kEscapeMilliseconds = 25;   // a lone Esc is told from a sequence in this time
// While keys come faster than they are handled (a paste), the terminal is brought up to date at
// most this often; the last update comes once they stop.
constexpr double kUpdateInterval = 1.0 / 60;

double monotonicSeconds() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Box drawing needs a UTF-8 character type; the C locale of a bare environment has none.
void chooseUtf8CharacterType() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool noColourWanted() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour && *noColour;
}

ColourDepth colourDepthOfTerminal() {
    if (noColourWanted() || !has_colors() || start_color() == ERR) return ColourDepth::Monochrome;
    if (COLORS >= 16 && COLOR_PAIRS >= 128) return ColourDepth::Sixteen;
    if (COLORS >= 8 && COLOR_PAIRS >= 64) return ColourDepth::Eight;
    return ColourDepth::Monochrome;
}

// The terminal's own names for its keys, where they differ from the common sequences.
void learnTerminalKeys(KeyDecoder& decoder) {
    struct Capability { const char* name; NamedKey key; };
    static constexpr Capability capabilities[] = {
        {"kf1", NamedKey::F1}, {"kf2", NamedKey::F2}, {"kf3", NamedKey::F3}, {"kf4", NamedKey::F4},
        {"kf5", NamedKey::F5}, {"kf6", NamedKey::F6}, {"kf7", NamedKey::F7}, {"kf8", NamedKey::F8},
        {"kf9", NamedKey::F9}, {"kf10", NamedKey::F10}, {"kf11", NamedKey::F11}, {"kf12", NamedKey::F12},
        {"khome", NamedKey::Home}, {"kend", NamedKey::End}, {"kpp", NamedKey::PgUp}, {"knp", NamedKey::PgDn},
        {"kich1", NamedKey::Ins}, {"kdch1", NamedKey::Del}, {"kcuu1", NamedKey::Up}, {"kcud1", NamedKey::Down},
        {"kcub1", NamedKey::Left}, {"kcuf1", NamedKey::Right}, {"kcbt", NamedKey::ShiftTab},
    };
    for (const Capability& capability : capabilities) {
        char* sequence = tigetstr(capability.name);
        if (sequence && sequence != reinterpret_cast<char*>(-1)) decoder.addSequence(sequence, dosKey(capability.key, {}));
    }
}

// Asked before newterm(), which keeps memory it never frees when it fails on an unknown type.
bool terminfoKnows(const char* type) {
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) != OK) return false;
    del_curterm(cur_term);
    return true;
}

// Why the programs cannot run on what they were given, or nothing when they can.
std::optional<std::string> missingTerminal() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    const char* type = std::getenv("TERM");
    if (!type || !*type) return "TERM is not set";
    if (!terminfoKnows(type)) return "unknown terminal type '" + std::string(type) + "'";
    return std::nullopt;
}

}  // namespace

struct TerminalBackend::Impl {
    SCREEN* terminal = nullptr;
    KeyDecoder decoder;
    FileSystem* files = nullptr;
    ColourDepth depth = ColourDepth::Monochrome;
    attr_t reverse = A_REVERSE;     // what shows reverse video in monochrome
    Screen blank;                   // what the terminal shows before the first present
    const Screen* shown = &blank;   // the console's copy of the screen it last presented
    bool redrawAll = true;
    bool updatePending = false;     // curses holds drawing the terminal has not been sent
    int keysSinceUpdate = 0;
    double lastUpdate = 0;          // monotonic seconds

    bool fits() const { return LINES >= kRows && COLS >= kColumns; }
    bool hasStatusRow() const { return LINES > kRows; }

    void checkSignals() {
        if (const int signal = takePendingStopSignal()) throw TerminalGone(signal);
        if (takeWindowChanged()) followWindowSize();
    }

    void followWindowSize() {
        struct winsize size {};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
            resizeterm(size.ws_row, size.ws_col);
        draw();
    }

    // Everything again: at start, after a resize and after the enlarge notice.
    void draw() {
        redrawAll = true;
        drawChanges(nullptr);
        update();
    }

    // Hands curses the cells that changed (all of them when the terminal must be drawn anew);
    // an update then sends what differs from what the terminal shows.
    void drawChanges(const ScreenChanges* changes) {
        if (!fits()) {
            drawEnlargeNotice();
        } else {
            if (redrawAll || !changes) {
                erase();
                for (int row = 1; row <= kRows; ++row) drawCells(row, {1, kColumns});
                drawStatusLine();
                redrawAll = false;
            } else {
                for (int row = 1; row <= kRows; ++row) drawCells(row, changes->row(row));
            }
            placeCursor();
        }
    }

    // Sends the terminal what curses holds.
    void update() {
        refresh();
        updatePending = false;
        keysSinceUpdate = 0;
        lastUpdate = monotonicSeconds();
    }

    // One key since the last update is typing: it is shown at once. More were waiting for each
    // other, as in a paste: then an update that would follow the last one too closely waits for
    // its turn in sleep(), unless more keys come first.
    void updateSoon() {
        if (keysSinceUpdate > 1 && monotonicSeconds() - lastUpdate < kUpdateInterval) updatePending = true;
        else update();
    }

    void drawCells(int row, ColumnRange changed) {
        if (changed.empty()) return;
        const std::span<const Cell, kColumns> cells = shown->rowCells(row);
        for (int column = changed.first; column <= changed.last; ++column)
            drawCell(row, column, cells[static_cast<std::size_t>(column - 1)]);
    }

    void drawCell(int row, int column, const Cell& cell) {
        const TerminalLook look = lookOf(cell.colour, depth, reverse);
        const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
        cchar_t character;
        setcchar(&character, text, look.attributes, look.pair, nullptr);
        mvadd_wch(row - 1, column - 1, &character);
    }

    void placeCursor() {
        move(shown->cursorRow() - 1, shown->cursorColumn() - 1);
    }

    void drawStatusLine() {
        if (!hasStatusRow() || !files) return;
        const std::string status = files->driveStatus() + kDisketteKeyHint;
        attrset(A_REVERSE);
        mvaddnstr(kRows, 0, status.c_str(), COLS);
        attrset(A_NORMAL);
        clrtoeol();
    }

    void drawEnlargeNotice() {
        erase();
        mvaddstr(0, 0, "Please enlarge the terminal");
        mvaddstr(1, 0, ("to at least 80 x 25 (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ").").c_str());
        redrawAll = true;   // everything comes back once it fits
    }

    // Bytes typed so far, waiting at most `milliseconds` for the first of them.
    bool readInput(int milliseconds) {
        struct pollfd input {kInput, POLLIN, 0};
        const int ready = poll(&input, 1, milliseconds);
        if (ready <= 0) return false;   // nothing, or a signal came: it is looked at next
        char bytes[512];
        const ssize_t got = ::read(kInput, bytes, sizeof bytes);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) throw TerminalGone(SIGHUP);
        if (got > 0) decoder.feed(std::string_view(bytes, static_cast<std::size_t>(got)));
        return got > 0;
    }

    // Sleeps until the keyboard has bytes, a signal comes, or `seconds` have passed; an update
    // held back is sent when its turn comes, unless keys come first.
    void sleep(double seconds) {
        if (updatePending) {
            const double start = monotonicSeconds();
            const double turn = lastUpdate + kUpdateInterval - start;
            if (turn > 0) {
                if (sleepUntilInput(std::min(seconds, turn))) return;   // keys first, the update after them
                if (seconds < turn) return;   // a short wait: its caller comes back before the turn
                seconds -= monotonicSeconds() - start;
            }
            update();
        }
        sleepUntilInput(seconds);
    }

    // Blocks in ppoll() until the keyboard has bytes, a signal comes, or `seconds` have passed;
    // answers whether bytes came.
    bool sleepUntilInput(double seconds) {
        const TerminalSignalsHeld held;
        checkSignals();   // one that came just before the signals were held
        struct pollfd input {kInput, POLLIN, 0};
        struct timespec timeout {};
        const bool limited = seconds < kLongestSleep;
        if (limited && seconds > 0) {
            // A millisecond late rather than early: the wake-up then finds its deadline passed.
            const auto milliseconds = static_cast<long long>(std::ceil(seconds * 1000)) + 1;
            timeout.tv_sec = static_cast<time_t>(milliseconds / 1000);
            timeout.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000;
        }
        return ppoll(&input, 1, limited ? &timeout : nullptr, &held.open) > 0;
    }

    std::optional<Key> decodedKey() {
        if (auto key = decoder.next()) return key;
        if (!decoder.pending()) return std::nullopt;
        if (!readInput(kEscapeMilliseconds)) decoder.timeOut();
        return decoder.next();
    }

    void showDrives() {
        if (!files) return;
        drawStatusLine();
        if (fits()) placeCursor();
        update();
    }
};

TerminalBackend::TerminalBackend() : impl_(std::make_unique<Impl>()) {
    if (const auto problem = missingTerminal()) throw NoTerminal(*problem);
    chooseUtf8CharacterType();
    installTerminalSignals();   // before curses, which then leaves these signals alone
    guardTerminalRestoration();
    impl_->terminal = newterm(nullptr, stdout, stdin);
    if (!impl_->terminal) {
        restoreDefaultSignals();
        throw NoTerminal("unknown terminal type '" + std::string(std::getenv("TERM")) + "'");
    }
    raw();          // Ctrl+C, Ctrl+S, Ctrl+Q, Ctrl+Z, Ctrl+V and Ctrl+O are keys, not signals or flow control
    noecho();
    nonl();
    typeahead(-1);  // curses must not read the keyboard itself
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    impl_->depth = colourDepthOfTerminal();
    impl_->reverse = reverseAttributes(termattrs());
    prepareColourPairs(impl_->depth);
    learnTerminalKeys(impl_->decoder);
    curs_set(1);
    impl_->draw();
}

TerminalBackend::~TerminalBackend() {
    if (impl_->updatePending) impl_->update();
    restoreTerminal();
    if (impl_->terminal) delscreen(impl_->terminal);
    restoreDefaultSignals();
}

void TerminalBackend::present(const Screen& screen, const ScreenChanges& changes) {
    impl_->shown = &screen;
    impl_->drawChanges(&changes);
    impl_->updateSoon();
}

Key TerminalBackend::readKey() {
    impl_->checkSignals();
    for (;;) {
        if (!impl_->decoder.pending()) impl_->readInput(0);
        const auto key = impl_->decodedKey();
        if (impl_->decoder.takeRefusal()) beep();   // a character the PC cannot show
        if (!key) return {};
        if (impl_->fits()) {
            ++impl_->keysSinceUpdate;
            return *key;
        }
        impl_->decoder.takeClick();   // the notice hides the screen a key would act on
        ::beep();
    }
}

void TerminalBackend::waitForKey(double seconds) {
    impl_->checkSignals();
    // A click read with the keys is handed out at once; it does not wait for more input.
    if (!impl_->decoder.clickWaiting()) impl_->sleep(seconds);
    impl_->checkSignals();
}

double TerminalBackend::secondsOfDay() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local {};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void TerminalBackend::beep() { ::beep(); }

bool TerminalBackend::monochromeAdapter() const { return impl_->depth == ColourDepth::Monochrome; }

void TerminalBackend::enableMouse() {
    static constexpr char kReportPresses[] = "\x1b[?1000h\x1b[?1006h";   // presses, in SGR form
    (void)::write(STDOUT_FILENO, kReportPresses, sizeof kReportPresses - 1);
}

std::optional<MouseClick> TerminalBackend::takeMouseClick() { return impl_->decoder.takeClick(); }

void TerminalBackend::attachDrives(FileSystem& files) {
    impl_->files = &files;
    impl_->draw();
}

void TerminalBackend::drivesChanged() { impl_->showDrives(); }

}  // namespace tov::console
