#pragma once
// Fuzz bytes and random numbers turned into what the applicant does: keys for tovzru95,
// keys and mouse clicks for zruessay. Every byte means something useful, so the fuzzer spends
// its time in the programs rather than on keys they ignore.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "console/headless.hpp"
#include "forms/input.hpp"

namespace tov::fuzzing {

using ScriptItem = console::HeadlessBackend::ScriptItem;
using KeyScript = std::vector<ScriptItem>;

// Seconds without a key that bring up the idle screen of tovzru95 (its limit is 180).
inline constexpr double kIdlePause = 190;

// tovzru95: byte 255 is a pause long enough for the idle screen (the first two of them), byte 254 the terminal going
// away (which ends the run), every other byte one key of the alphabet below.
KeyScript engineKeysFromBytes(std::span<const std::uint8_t> bytes);
// One key of the alphabet (letters, digits, Enter, Esc, Tab, Backspace, F1-F10, the cursor
// keys, Ins, Del, every Ctrl key, and a few keys the program ignores).
console::Key engineKey(std::uint8_t byte);
// Random keys of the same alphabet; a pause for the idle screen once in about `pauseEvery` keys.
class RandomEngineKeys {
public:
    explicit RandomEngineKeys(std::uint32_t seed, int pauseEvery = 5000) : random_(seed), pauseEvery_(pauseEvery) {}
    ScriptItem next();

private:
    std::mt19937 random_;
    int pauseEvery_;
};

// The byte that stands for a script item or an event (for seeds written from tours); none
// for an item outside the alphabet.
std::optional<std::uint8_t> engineByteOf(const ScriptItem& item);
std::vector<std::uint8_t> essayBytesOf(const forms::InputEvent& event);

// zruessay: keys of the editor and its toolkit (text, cursor keys with and without Shift and
// Ctrl, the clipboard keys, function keys, Alt and the menu letters, Esc, Tab, Shift+Tab) and,
// for bytes 240 to 255, a mouse click on the cell named by the next two bytes.
std::vector<forms::InputEvent> essayEventsFromBytes(std::span<const std::uint8_t> bytes);
forms::InputEvent essayEvent(std::uint8_t byte, std::uint8_t rowByte = 0, std::uint8_t columnByte = 0);
class RandomEssayEvents {
public:
    explicit RandomEssayEvents(std::uint32_t seed) : random_(seed) {}
    forms::InputEvent next();

private:
    std::mt19937 random_;
};

}  // namespace tov::fuzzing
