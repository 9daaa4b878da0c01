/*
 * Turns a named key and its modifiers into the two-character DOS key that carries a scan code.
 * Function keys are computed by adding an index to the first code of a run, while cursor and
 * editing keys are looked up case by case. dosKey chooses between the two ways, and the Shift
 * lookups answer 0 to send it on to a simpler combination.
 */
#include "console/key_names.hpp"

#include <array>

namespace tov::console {

namespace {

struct Codes { std::uint8_t plain, ctrl, alt; };

// Plain, with Ctrl and with Alt.
Codes editingKeyCodes(NamedKey key) {
    switch (key) {
        case NamedKey::Up: return {scan::Up, 141, 152};
        case NamedKey::Down: return {scan::Down, 145, 160};
        case NamedKey::Left: return {scan::Left, scan::CtrlLeft, 155};
        case NamedKey::Right: return {scan::Right, scan::CtrlRight, 157};
        case NamedKey::Home: return {scan::Home, scan::CtrlHome, 151};
        case NamedKey::End: return {scan::End, scan::CtrlEnd, 159};
        case NamedKey::PgUp: return {scan::PgUp, scan::CtrlPgUp, 153};
        case NamedKey::PgDn: return {scan::PgDn, scan::CtrlPgDn, 161};
        case NamedKey::Ins: return {scan::Ins, 146, 162};
        case NamedKey::Del: return {scan::Del, scan::CtrlDel, 163};
        default: return {0, 0, 0};
    }
}

// The codes for F1 to F10 run without gaps under each modifier, so the index is added: Shift+F5 is
// index 4 and gives 84 + 4 = 88. Ctrl wins over Alt, and Alt over Shift.
Key functionKeyCode(int index, Modifiers modifiers) {   // index 0 for F1
    if (index >= 10) {   // F11 and F12 have codes of their own
        // Ctrl+F12 is index 11, so offset 1 and code 137 + 1 = 138.
        const int offset = index - 10;
        if (modifiers.ctrl) return extendedKey(static_cast<std::uint8_t>(scan::CtrlF11 + offset));
        if (modifiers.alt) return extendedKey(static_cast<std::uint8_t>(scan::AltF11 + offset));
        if (modifiers.shift) return extendedKey(static_cast<std::uint8_t>(scan::ShiftF11 + offset));
        return extendedKey(static_cast<std::uint8_t>(scan::F11 + offset));
    }
    const auto step = static_cast<std::uint8_t>(index);
    if (modifiers.ctrl) return extendedKey(static_cast<std::uint8_t>(scan::CtrlF1 + step));
    if (modifiers.alt) return extendedKey(static_cast<std::uint8_t>(scan::AltF1 + step));
    if (modifiers.shift) return extendedKey(static_cast<std::uint8_t>(scan::ShiftF1 + step));
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + step));
}

// Shift with a cursor key marks text in the essay editor; 0 where Shift adds nothing.
std::uint8_t shiftedEditingKeyCode(NamedKey key) {
    switch (key) {
        case NamedKey::Up: return scan::ShiftUp;
        case NamedKey::Down: return scan::ShiftDown;
        case NamedKey::Left: return scan::ShiftLeft;
        case NamedKey::Right: return scan::ShiftRight;
        case NamedKey::Home: return scan::ShiftHome;
        case NamedKey::End: return scan::ShiftEnd;
        default: return 0;
    }
}

// Shift and Ctrl with a cursor key; 0 where the pair adds nothing to Ctrl alone.
std::uint8_t shiftedCtrlEditingKeyCode(NamedKey key) {
    switch (key) {
        case NamedKey::Left: return scan::ShiftCtrlLeft;
        case NamedKey::Right: return scan::ShiftCtrlRight;
        case NamedKey::Home: return scan::ShiftCtrlHome;
        case NamedKey::End: return scan::ShiftCtrlEnd;
        default: return 0;
    }
}

}  // namespace

// The cast relies on F1 to F12 standing first in NamedKey: 12 gives F12, but 13 would give Up.
NamedKey functionKey(int number) { return static_cast<NamedKey>(number - 1); }

Key dosKey(NamedKey key, Modifiers modifiers) {
    if (key <= NamedKey::F12) return functionKeyCode(static_cast<int>(key), modifiers);
    if (key == NamedKey::ShiftTab) return extendedKey(scan::ShiftTab);
    const Codes codes = editingKeyCodes(key);
    // The pair goes before Ctrl alone: Ctrl+Shift+Left gives 0xC6, while Ctrl+Shift+PgUp finds 0
    // and falls through to 132, as for Ctrl+PgUp.
    if (modifiers.ctrl && modifiers.shift && shiftedCtrlEditingKeyCode(key) != 0)
        return extendedKey(shiftedCtrlEditingKeyCode(key));
    if (modifiers.ctrl) return extendedKey(codes.ctrl);
    if (modifiers.alt) return extendedKey(codes.alt);
    if (modifiers.shift && shiftedEditingKeyCode(key) != 0) return extendedKey(shiftedEditingKeyCode(key));
    return extendedKey(codes.plain);
}

// Case does not matter: 'a' and 'A' both give 30. A character that is no letter gives scan code 0,
// still in a two-character key.
Key altLetterKey(char letter) { return extendedKey(letterScanCode(letter)); }

}  // namespace tov::console
