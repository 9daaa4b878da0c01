// The keyboard loop: waits for a key, shows the idle screen after a pause, and hands the
// key to the key table.
#include "program/keyboard_loop.hpp"

#include "console/keys.hpp"
#include "engine/editing.hpp"
#include "engine/keyboard.hpp"

namespace tov {

namespace {

constexpr std::uint8_t kFirstCommandScan = 59;   // F1
constexpr std::uint8_t kLastCommandScan = 83;    // Del

bool isIgnoredExtendedKey(const console::Key& key) {
    const std::uint8_t scan = console::scanCode(key);
    return console::isExtended(key) && (scan < kFirstCommandScan || scan > kLastCommandScan);
}

}  // namespace

Step keyboardLoop(Engine& e) {
    placeCursorAtEditPosition(e);   // where a screen reader follows the typing
    for (;;) {
        const std::optional<console::Key> polled = pollKeyBeforeIdle(e);
        if (!polled) {
            commitTypedText(e);   // the idle screen takes the page away, never the typing
            return Step::IdleScreen;
        }
        const console::Key& key = *polled;
        if (key.empty()) continue;
        e.lastKeyTime = e.console.secondsOfDay();
        noteKey(e);
        e.keyPressed = key;
        if (isIgnoredExtendedKey(key)) continue;
        if (!console::isExtended(key)) e.untouched = false;
        return dispatchKey(e, key);
    }
}

}  // namespace tov
