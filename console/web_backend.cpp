#include "console/web_backend.hpp"

#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>

#include <emscripten.h>

#include "console/cp437.hpp"
#include "console/files.hpp"
#include "console/screen.hpp"
#include "console/screen_changes.hpp"

// The page's side (web_console.js): what the backend calls.
EM_JS(void, tov_web_row, (int row, const char* text, const std::uint8_t* colours), {
    Module.tovConsole.row(row, UTF8ToString(text), HEAPU8.subarray(colours, colours + 80));
});
EM_JS(void, tov_web_cursor, (int row, int column), { Module.tovConsole.cursor(row, column); });
EM_JS(int, tov_web_next_key, (), { return Module.tovConsole.nextKey(); });
EM_JS(double, tov_web_seconds_of_day, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});
// The next diskette the page put in for a drive: its drive letter, its folder in `folder`; 0 for none.
EM_JS(int, tov_web_next_diskette, (char* folder, int size), {
    const next = Module.tovConsole.nextDiskette();
    if (!next) return 0;
    stringToUTF8(next.folder, folder, size);
    return next.drive.charCodeAt(0);
});
EM_JS(void, tov_web_drive_status, (const char* text), { Module.tovConsole.driveStatus(UTF8ToString(text)); });
EM_JS(void, tov_web_beep, (), { Module.tovConsole.beep(); });
EM_JS(void, tov_web_enable_mouse, (), { Module.tovConsole.enableMouse(); });
EM_JS(int, tov_web_next_click, (), { return Module.tovConsole.nextClick(); });
// Sleeps (ASYNCIFY) until a key, a click or the time; answers 1 when the page is going away.
// The page wakes the program from its own event handler, so that a hang-up runs to its end there.
EM_JS(int, tov_web_wait, (double milliseconds), {
    return Asyncify.handleSleep(wakeUp => Module.tovConsole.wait(milliseconds, wakeUp));
});
EM_ASYNC_JS(void, tov_web_program_ended, (int status, const char* fault), {
    const said = UTF8ToString(fault);
    await Module.tovConsole.saveDrives();
    if (Module.onProgramEnd) Module.onProgramEnd(status, said);
});

namespace tov::console {

namespace {

// How web_console.js hands over a key: a Unicode character as it is, an extended key as
// kExtended plus its scan code, Alt with a letter as kAltLetter plus the letter.
constexpr int kNoKey = -1;
constexpr int kExtended = 0x110000;
constexpr int kAltLetter = 0x120000;

// Foreground 0-15 in the low bits, background 0-7 above, the blink bit on top.
std::uint8_t packedColour(Colour colour) {
    return static_cast<std::uint8_t>((colour.foreground & 15) | (colour.background & 7) << 4 |
                                     ((colour.foreground & kBlink) ? 128 : 0));
}

}  // namespace

WebBackend::WebBackend() { rowText_.reserve(kColumns * 3 + 1); }

void WebBackend::present(const Screen& screen, const ScreenChanges& changes) {
    for (int row = 1; row <= kRows; ++row)
        if (!changes.row(row).empty()) presentRow(screen, row);
    tov_web_cursor(screen.cursorRow(), screen.cursorColumn());
}

void WebBackend::presentRow(const Screen& screen, int row) {
    std::array<std::uint8_t, kColumns> colours{};
    rowText_.clear();
    int column = 0;
    for (const Cell& cell : screen.rowCells(row)) {
        appendUtf8(rowText_, cp437ToUnicode(cell.character));
        colours[static_cast<std::size_t>(column++)] = packedColour(cell.colour);
    }
    tov_web_row(row, rowText_.c_str(), colours.data());
}

Key WebBackend::readKey() {
    takeUploadedDiskettes();
    const int key = tov_web_next_key();
    if (key == kNoKey) return "";
    if (key >= kAltLetter) return extendedKey(letterScanCode(static_cast<char>(key - kAltLetter)));
    if (key >= kExtended) return extendedKey(static_cast<std::uint8_t>(key - kExtended));
    if (key < 128) return characterKey(static_cast<char>(key));   // ASCII and the control keys
    if (const auto character = unicodeToCp437(static_cast<char32_t>(key)))
        return characterKey(static_cast<char>(*character));
    return "";   // a character code page 437 does not have
}

void WebBackend::waitForKey(double seconds) {
    if (tov_web_wait(std::isinf(seconds) ? -1.0 : seconds * 1000)) throw TerminalGone(SIGHUP);
}

double WebBackend::secondsOfDay() { return tov_web_seconds_of_day(); }

void WebBackend::beep() { tov_web_beep(); }

void WebBackend::enableMouse() { tov_web_enable_mouse(); }

// web_console.js hands over a click as row * 256 + column, both from 1.
std::optional<MouseClick> WebBackend::takeMouseClick() {
    const int click = tov_web_next_click();
    if (click < 0) return std::nullopt;
    return MouseClick{click / 256, click % 256};
}

void WebBackend::attachDrives(FileSystem& files) {
    files_ = &files;
    showDriveStatus();
}

void WebBackend::drivesChanged() { showDriveStatus(); }

void WebBackend::takeUploadedDiskettes() {
    if (!files_) return;
    std::array<char, 256> folder{};
    bool added = false;
    while (const int drive = tov_web_next_diskette(folder.data(), static_cast<int>(folder.size()))) {
        files_->addDiskette(static_cast<char>(drive), folder.data());
        added = true;
    }
    if (added) showDriveStatus();
}

void WebBackend::showDriveStatus() {
    if (files_) tov_web_drive_status((files_->driveStatus() + kDisketteKeyHint).c_str());
}

void WebBackend::programEnded(int status, const std::string& fault) {
    tov_web_program_ended(status, fault.c_str());
}

}  // namespace tov::console
