#pragma once

#include "console/keys.hpp"

namespace tov::console {

// The keys a terminal names by escape sequences, before they become DOS keys.
enum class NamedKey { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
                      Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, ShiftTab };

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

NamedKey functionKey(int number);   // 1 to 12

// The DOS key of a named key held with modifiers, as the PC's enhanced keyboard reports it.
// Where the PC has no code for a combination, the plain key is reported.
Key dosKey(NamedKey key, Modifiers modifiers);

// Alt and a letter: 0 and the letter's scan code.
Key altLetterKey(char letter);

}  // namespace tov::console
