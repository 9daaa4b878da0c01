#pragma once

#include <cstdint>

namespace tov::console {

// A text-mode colour pair as the PC's video adapter knows it.
// foreground: 0-15, plus 16 for blinking; background: 0-7.
struct Colour {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;

    friend bool operator==(Colour, Colour) = default;
};

inline constexpr std::uint8_t kBlink = 16;

}  // namespace tov::console
