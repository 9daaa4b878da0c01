#pragma once

#include <array>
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

// The 16 colours of the PC's text screen as 0xRRGGBB, in DOS order (0 black, 1 blue, ... 15 white).
inline constexpr std::array<std::uint32_t, 16> kScreenColours = {
    0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
    0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff};

}  // namespace tov::console
