/*
 * Turns raw fuzz bytes, or draws from a seeded generator, into scripted input for two programs,
 * and turns such input back into bytes for seeds. Both directions share one key table per program,
 * built on first use and then constant: a byte picks a key by its value modulo the table size, and
 * the way back searches the same table for the key's first position. The order of a table is
 * therefore part of the input format, and inserting or moving a key changes what existing corpus
 * bytes mean.
 */
#include "fuzz/key_input.hpp"

#include <array>
#include <string_view>

#include "console/keys.hpp"
#include "console/screen.hpp"

namespace tov::fuzzing {

namespace {

using console::characterKey;
using console::extendedKey;
using console::Key;
namespace scan = console::scan;
namespace ascii = console::ascii;

// This value and the next are tested before the table lookup, so a key at position 254 or 255 of
// the engine table could not be reached by its own index.
constexpr std::uint8_t kPauseByte = 255;
constexpr std::uint8_t kHangUpByte = 254;
constexpr std::uint8_t kFirstClickByte = 240;
constexpr int kMaxPauses = 2;

// The printable keys both programs see most: capitals for the answers and the yes/no
// questions, digits for numbers, dates and page numbers, and the punctuation of the masks.
constexpr std::string_view kText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/.,ync";

// Repeating a key raises its share of both byte values and random draws. Positions count from 0:
// the 44 characters of kText fill 0 to 43, so byte 44 is the first Enter.
std::vector<Key> engineAlphabet() {
    std::vector<Key> keys;
    for (char c : kText) keys.push_back(characterKey(c));
    for (char c : std::string_view("\r\r\r\x1b\x1b\t\b")) keys.push_back(characterKey(c));   // Enter, Esc weigh more
    for (std::uint8_t f = scan::F1; f <= scan::F10; ++f) keys.push_back(extendedKey(f));
    for (std::uint8_t code : {scan::Home, scan::Up, scan::PgUp, scan::Left, scan::Right, scan::End, scan::Down,
                              scan::PgDn, scan::Ins, scan::Del, scan::Up, scan::Down, scan::PgDn, scan::Right})
        keys.push_back(extendedKey(code));
    for (char c = 'A'; c <= 'Z'; ++c) keys.push_back(characterKey(ascii::ctrl(c)));
    // Keys that the program ignores or types as they are.
    for (std::uint8_t code : {std::uint8_t{69}, std::uint8_t{74}, scan::ShiftF1, scan::CtrlLeft, scan::F11})
        keys.push_back(extendedKey(code));
    for (char c : std::string_view("\x1c\x7f\xe9\xb0")) keys.push_back(characterKey(c));
    return keys;
}

const std::vector<Key>& engineKeys() {
    static const std::vector<Key> keys = engineAlphabet();
    return keys;
}

// The table has to stay shorter than kFirstClickByte, or its last keys could never be chosen by a
// byte.
std::vector<Key> essayAlphabet() {
    std::vector<Key> keys;
    for (char c : kText) keys.push_back(characterKey(c));
    for (char c : std::string_view("abcdefghijklmnopqrstuvwxyz.\r\r\x1b\t\b")) keys.push_back(characterKey(c));
    for (std::uint8_t f = scan::F1; f <= scan::F10; ++f) keys.push_back(extendedKey(f));
    // The last code, AltF1 + 3, is Alt+F4, as the scan codes of the function keys are consecutive.
    for (std::uint8_t code : {scan::Home, scan::Up, scan::PgUp, scan::Left, scan::Right, scan::End, scan::Down,
                              scan::PgDn, scan::Ins, scan::Del, scan::ShiftTab, scan::CtrlLeft, scan::CtrlRight,
                              scan::CtrlEnd, scan::CtrlHome, scan::CtrlPgDn, scan::CtrlPgUp, scan::ShiftLeft,
                              scan::ShiftRight, scan::ShiftUp, scan::ShiftDown, scan::ShiftHome, scan::ShiftEnd,
                              scan::F11, scan::F12, static_cast<std::uint8_t>(scan::AltF1 + 3)})
        keys.push_back(extendedKey(code));
    for (char c : std::string_view("ACVXZ")) keys.push_back(characterKey(ascii::ctrl(c)));
    for (char c : std::string_view("HFINOSPXE")) keys.push_back(extendedKey(console::letterScanCode(c)));   // Alt
    return keys;
}

const std::vector<Key>& essayKeys() {
    static const std::vector<Key> keys = essayAlphabet();
    return keys;
}

}  // namespace

console::Key engineKey(std::uint8_t byte) {
    const auto& keys = engineKeys();
    return keys[byte % keys.size()];
}

// A third or later pause byte adds nothing to the script, so the script can be shorter than the
// input.
KeyScript engineKeysFromBytes(std::span<const std::uint8_t> bytes) {
    KeyScript script;
    script.reserve(bytes.size());
    int pauses = 0;
    for (std::uint8_t byte : bytes) {
        if (byte == kPauseByte) {
            // Each pause is thousands of polls of the keyboard: two show the idle screen
            // from wherever the program waits; a hundred would only use up the time limit.
            if (++pauses <= kMaxPauses) script.emplace_back(console::HeadlessBackend::Pause{kIdlePause});
        } else if (byte == kHangUpByte) {
            script.emplace_back(console::HeadlessBackend::HangUp{1});
            break;   // nothing after it is read
        } else {
            script.emplace_back(engineKey(byte));
        }
    }
    return script;
}

// A pauseEvery_ of zero or less turns pauses off, and the test comes first because the
// distribution needs an upper bound of at least 1. No hang-up is ever drawn.
ScriptItem RandomEngineKeys::next() {
    if (pauseEvery_ > 0 && std::uniform_int_distribution<int>(1, pauseEvery_)(random_) == 1)
        return console::HeadlessBackend::Pause{kIdlePause};
    const auto& keys = engineKeys();
    return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
}

// The modulo folds any row and column byte onto the screen; for a key both are ignored.
forms::InputEvent essayEvent(std::uint8_t byte, std::uint8_t rowByte, std::uint8_t columnByte) {
    if (byte >= kFirstClickByte) return forms::MouseClick{rowByte % console::kRows, columnByte % console::kColumns};
    const auto& keys = essayKeys();
    return keys[byte % keys.size()];
}

// A click takes three bytes, a key one: 240, 3, 4, 0 gives one click and then 'A'. Coordinates
// missing at the end of the input count as 0.
std::vector<forms::InputEvent> essayEventsFromBytes(std::span<const std::uint8_t> bytes) {
    std::vector<forms::InputEvent> events;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] >= kFirstClickByte) {
            const std::uint8_t row = k + 1 < bytes.size() ? bytes[k + 1] : 0;
            const std::uint8_t column = k + 2 < bytes.size() ? bytes[k + 2] : 0;
            events.push_back(essayEvent(bytes[k], row, column));
            // The loop's own increment steps over the click byte, this over its two coordinates.
            k += 2;
        } else {
            events.push_back(essayEvent(bytes[k]));
        }
    }
    return events;
}

// Three numbers are drawn even when the event is a key; 16 of the 256 values of the first make a
// click, about one event in 16.
forms::InputEvent RandomEssayEvents::next() {
    std::uniform_int_distribution<int> byte(0, 255);
    const auto b = static_cast<std::uint8_t>(byte(random_));
    return essayEvent(b, static_cast<std::uint8_t>(byte(random_)), static_cast<std::uint8_t>(byte(random_)));
}

// The length of a pause is not kept: any pause becomes byte 255, which reads back as kIdlePause.
std::optional<std::uint8_t> engineByteOf(const ScriptItem& item) {
    if (std::holds_alternative<console::HeadlessBackend::Pause>(item)) return kPauseByte;
    if (std::holds_alternative<console::HeadlessBackend::HangUp>(item)) return kHangUpByte;
    const Key& key = std::get<Key>(item);
    const auto& keys = engineKeys();
    // The first match wins, so each of the repeated Enters gives 44, and that index reads back as
    // the same key.
    for (std::size_t b = 0; b < keys.size(); ++b)
        if (keys[b] == key) return static_cast<std::uint8_t>(b);
    return std::nullopt;
}

// A click on the screen survives the round trip through essayEventsFromBytes; a key outside the
// table gives no bytes.
std::vector<std::uint8_t> essayBytesOf(const forms::InputEvent& event) {
    if (const auto* click = std::get_if<forms::MouseClick>(&event))
        return {kFirstClickByte, static_cast<std::uint8_t>(click->row), static_cast<std::uint8_t>(click->column)};
    const auto& keys = essayKeys();
    for (std::size_t b = 0; b < keys.size(); ++b)
        if (keys[b] == std::get<Key>(event)) return {static_cast<std::uint8_t>(b)};
    return {};
}

}  // namespace tov::fuzzing
