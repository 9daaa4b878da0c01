#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.hpp"
#include "console/mouse.hpp"

namespace tov::console {

// Turns the bytes a terminal sends into DOS keys: control characters, UTF-8 text (as CP437,
// or as its plain form, "..." for an ellipsis), and the escape sequences of function and
// cursor keys, with their Shift, Ctrl and Alt forms. A character with neither is refused.
// A sequence may arrive in pieces; when its rest does not come in time, timeOut() lets the
// bytes count as typed (a lone Esc, or Alt and a letter).
class KeyDecoder {
public:
    // A sequence the terminal's own description names (terminfo); it wins over the built-in rules.
    void addSequence(std::string bytes, Key key);

    void feed(std::string_view bytes);
    // The next complete key, or nothing while the bytes so far are not a whole key.
    std::optional<Key> next();
    // Bytes wait for the rest of a sequence.
    bool pending() const { return taken_ < buffer_.size(); }
    void timeOut() { expired_ = true; }
    // Mouse presses met among the keys (SGR mouse reports), oldest first.
    std::optional<MouseClick> takeClick();
    bool clickWaiting() const { return !clicks_.empty(); }
    // Whether a character was refused since the last call (the caller beeps).
    bool takeRefusal();

    struct Decoding;   // what the bytes at the front amount to

private:
    Decoding decodeFront() const;
    std::optional<Decoding> fromTable() const;
    std::optional<Key> takeReady();
    std::string_view unread() const { return std::string_view(buffer_).substr(taken_); }

    // The bytes fed and not yet read past: the keys decoded leave a growing offset, so that a
    // long paste is not moved down once for every key.
    std::string buffer_;
    std::size_t taken_ = 0;
    std::deque<Key> ready_;   // the rest of a plain form
    bool refused_ = false;
    std::deque<MouseClick> clicks_;
    bool expired_ = false;
    std::map<std::string, Key, std::less<>> table_;
};

// Every key in `bytes`, taken as if no more bytes were coming.
std::vector<Key> decodeKeys(std::string_view bytes);

}  // namespace tov::console
