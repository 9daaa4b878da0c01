#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tov::console {

// A DOS key: one character, or character 0 followed by the scan code of an extended key.
// The empty string means "no key".
using Key = std::string;

namespace scan {
inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104;
inline constexpr std::uint8_t CtrlF4 = 97;
inline constexpr std::uint8_t F11 = 133, F12 = 134, ShiftF11 = 135, CtrlF11 = 137, AltF11 = 139;
inline constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118,
                              CtrlHome = 119, CtrlPgUp = 132;
// Shift with a cursor key, to mark text. DOS itself reports the plain cursor key and keeps the
// shift state aside; this console gives each its own code, above every code DOS uses.
inline constexpr std::uint8_t ShiftLeft = 0xC0, ShiftRight = 0xC1, ShiftUp = 0xC2,
                              ShiftDown = 0xC3, ShiftHome = 0xC4, ShiftEnd = 0xC5;
// Shift with Ctrl and a cursor key marks by word and to the ends of the text, likewise.
inline constexpr std::uint8_t ShiftCtrlLeft = 0xC6, ShiftCtrlRight = 0xC7, ShiftCtrlHome = 0xC8,
                              ShiftCtrlEnd = 0xC9;
// Ctrl+Del; Ctrl+Backspace is the character 127.
inline constexpr std::uint8_t CtrlDel = 147;
}  // namespace scan

namespace ascii {
inline constexpr char Backspace = 8, Tab = 9, Enter = 13, Escape = 27;
inline constexpr char ctrl(char letter) { return static_cast<char>(letter - 'A' + 1); }
}  // namespace ascii

inline Key extendedKey(std::uint8_t scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }
inline Key characterKey(char c) { return Key(1, c); }
inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
inline std::uint8_t scanCode(std::string_view key) {
    return isExtended(key) ? static_cast<std::uint8_t>(key[1]) : 0;
}
// The character code of a one-character key, 0 otherwise.
inline std::uint8_t characterCode(std::string_view key) {
    return key.size() == 1 ? static_cast<std::uint8_t>(key[0]) : 0;
}

// F12 and Ctrl+F4 change the diskette in drive A: and never reach the programs.
inline bool isDisketteKey(std::string_view key) {
    return key == extendedKey(scan::F12) || key == extendedKey(scan::CtrlF4);
}

// The DOS scan code of a letter key, for Alt+letter (Alt+A is 0 + 30, Alt+X is 0 + 45, ...).
std::uint8_t letterScanCode(char letter);

}  // namespace tov::console
