/*
 * Turns the raw bytes of a terminal into the keys of a DOS PC. feed() appends to a buffer, and
 * next() has decodeFront() judge the bytes at its front until a step yields a key, the input runs
 * out, or the bytes may be the start of something longer. In that last case the caller feeds more
 * or calls timeOut(), after which the unfinished bytes are taken for what they are. Clicks and
 * refused characters are not keys; they are set aside for takeClick() and takeRefusal().
 */
#include "console/key_decoder.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "console/cp437.hpp"
#include "console/key_names.hpp"
#include "console/plain_forms.hpp"

namespace tov::console {

namespace {

constexpr char kEsc = 27;
// Bounds the search for a final byte, so that endless parameter bytes cannot hold up the keys
// behind them.
constexpr std::size_t kLongestSequence = 32;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::uint8_t altDigitScanCode(char digit) {   // Alt+1 is 120 ... Alt+9 is 128, Alt+0 is 129
    return static_cast<std::uint8_t>(digit == '0' ? 129 : 119 + (digit - '0'));
}

Modifiers modifiersFromParameter(int parameter) {   // xterm: 1 + (shift 1, alt 2, ctrl 4)
    // Parameter 6 gives bits 5, which is Shift with Ctrl; 0 and 1 both mean no modifier.
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// The letters a to d of rxvt are turned into A to D by the callers, which use the result unchecked
// because those four are always found.
std::optional<NamedKey> namedByLetter(char final) {
    switch (final) {
        case 'A': return NamedKey::Up;
        case 'B': return NamedKey::Down;
        case 'C': return NamedKey::Right;
        case 'D': return NamedKey::Left;
        case 'H': return NamedKey::Home;
        case 'F': return NamedKey::End;
        case 'P': return NamedKey::F1;
        case 'Q': return NamedKey::F2;
        case 'R': return NamedKey::F3;
        case 'S': return NamedKey::F4;
        case 'Z': return NamedKey::ShiftTab;
        default: return std::nullopt;
    }
}

// The VT220 numbers of "ESC [ n ~". 25 to 34 are F13-F20, which rxvt and the Linux console
// send for Shift with the function keys.
struct TildeKey { NamedKey key; bool shifted; };

// The numbering skips 16, 22, 27 and 30, so the offset changes after each gap: 15 is F5 and 17 is
// F6, while 26 is Shift+F4 and 28 is Shift+F5.
std::optional<TildeKey> namedByNumber(int number) {
    switch (number) {
        case 1: case 7: return TildeKey{NamedKey::Home, false};
        case 2: return TildeKey{NamedKey::Ins, false};
        case 3: return TildeKey{NamedKey::Del, false};
        case 4: case 8: return TildeKey{NamedKey::End, false};
        case 5: return TildeKey{NamedKey::PgUp, false};
        case 6: return TildeKey{NamedKey::PgDn, false};
        case 11: case 12: case 13: case 14: case 15:
            return TildeKey{functionKey(number - 10), false};
        case 17: case 18: case 19: case 20: case 21:
            return TildeKey{functionKey(number - 11), false};
        case 23: return TildeKey{NamedKey::F11, false};
        case 24: return TildeKey{NamedKey::F12, false};
        case 25: case 26: return TildeKey{functionKey(number - 22), true};
        case 28: case 29: return TildeKey{functionKey(number - 23), true};
        case 31: case 32: case 33: case 34: return TildeKey{functionKey(number - 24), true};
        default: return std::nullopt;
    }
}

std::vector<int> parameters(std::string_view text) {
    // Starts with one zero, so numbers[0] exists even for empty text. An omitted number reads as
    // 0: ";5" gives 0 and 5.
    std::vector<int> numbers{0};
    for (char c : text) {
        if (isDigit(c)) {
            numbers.back() = numbers.back() * 10 + (c - '0');
            // Capped at each digit, so a long run of digits cannot overflow the int.
            if (numbers.back() > 10000) numbers.back() = 10000;
        } else if (c == ';') {
            numbers.push_back(0);
        }
    }
    return numbers;
}

// The length by the lead byte, or 0 for a byte that cannot begin a multi-byte character: a
// continuation byte, C0, C1, or anything above F4.
int utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

// What the bytes at the front of the buffer amount to.
struct KeyDecoder::Decoding {
    enum Kind { Produce, Drop, Wait, Click, PlainForm, Refuse } kind;
    std::size_t length = 0;
    Key key;

    // These helpers fill the fields by position, so they depend on the declared order: kind,
    // length, key, at, form.
    static Decoding produce(std::size_t length, Key key) { return {Produce, length, std::move(key), {}, {}}; }
    static Decoding drop(std::size_t length) { return {Drop, length, {}, {}, {}}; }
    static Decoding wait() { return {Wait, 0, {}, {}, {}}; }
    static Decoding click(std::size_t length, MouseClick at) { return {Click, length, {}, at, {}}; }
    // A character typed as its plain form: one key for each of the form's characters.
    static Decoding plainForm(std::size_t length, std::string_view form) { return {PlainForm, length, {}, {}, form}; }
    // A character with no form on the PC: taken from the input, with a beep.
    static Decoding refuse(std::size_t length) { return {Refuse, length, {}, {}, {}}; }

    MouseClick at{};
    // Only a view: the text must still exist when next() turns it into keys.
    std::string_view form;
};

namespace {

using Decoding = KeyDecoder::Decoding;

// ESC [ < button ; column ; row M (a press) or m (a release): the SGR mouse report.
Decoding mouseReport(std::string_view bytes, std::size_t end) {
    // Skips the three bytes ESC [ < before the numbers. The report 0;12;5 with a final M is a left
    // press at column 12, row 5, and is passed on with the row first.
    const std::vector<int> numbers = parameters(bytes.substr(3, end - 3));
    const bool press = bytes[end] == 'M';
    const bool leftButton = numbers.size() == 3 && numbers[0] == 0;
    if (!press || !leftButton) return Decoding::drop(end + 1);
    return Decoding::click(end + 1, MouseClick{numbers[2], numbers[1]});
}

// Finds the final byte, then reads the parameters before it. If the sequence is still unfinished
// when time has run out, only the ESC is consumed, and the bytes after it are decoded as keys of
// their own.
Decoding controlSequence(std::string_view bytes, bool expired) {
    // ESC [ [ A..E: the Linux console's F1-F5.
    if (bytes.size() >= 3 && bytes[2] == '[') {
        if (bytes.size() < 4) return expired ? Decoding::produce(1, characterKey(kEsc)) : Decoding::wait();
        if (bytes[3] >= 'A' && bytes[3] <= 'E') return Decoding::produce(4, dosKey(functionKey(bytes[3] - 'A' + 1), {}));
        return Decoding::drop(4);
    }
    std::size_t end = 2;
    while (end < bytes.size() && end < kLongestSequence) {
        const auto c = static_cast<unsigned char>(bytes[end]);
        // The dollar sign lies below the range of final bytes and needs its own test; it ends a
        // sequence only after at least one other byte.
        if (c == '$' && end > 2) break;             // rxvt: Shift with the key before it
        if (c >= 0x40 && c <= 0x7E) break;          // the final byte
        // The offending byte itself stays in the buffer. After ESC [ 1, a new ESC drops three
        // bytes and then starts a sequence of its own.
        if (c < 0x20 || c > 0x7E) return Decoding::drop(end);   // not a sequence after all
        ++end;
    }
    // Tested before the buffer's size, so that exactly 32 bytes without a final byte are dropped
    // instead of waited on.
    if (end == kLongestSequence) return Decoding::drop(end);
    if (end == bytes.size()) return expired ? Decoding::produce(1, characterKey(kEsc)) : Decoding::wait();

    const char final = bytes[end];
    if (bytes[2] == '<') return mouseReport(bytes, end);
    const std::size_t length = end + 1;
    const std::vector<int> numbers = parameters(bytes.substr(2, end - 2));
    // The second parameter holds the modifiers: ESC [ 1 ; 5 A has parameter 5, bits 4, and so is
    // Ctrl+Up.
    Modifiers modifiers = numbers.size() > 1 ? modifiersFromParameter(numbers[1]) : Modifiers{};
    if (final == '~' || final == '^' || final == '$' || final == '@') {
        const auto named = namedByNumber(numbers[0]);
        if (!named) return Decoding::drop(length);
        // rxvt shows modifiers by the final byte: ^ is Ctrl, $ is Shift and @ is both, so ESC [ 5
        // ^ is Ctrl+PgUp. They add to those already found in the parameters.
        if (final == '^' || final == '@') modifiers.ctrl = true;
        if (final == '$' || final == '@' || named->shifted) modifiers.shift = true;
        return Decoding::produce(length, dosKey(named->key, modifiers));
    }
    if (final >= 'a' && final <= 'd') {   // rxvt: Shift with an arrow
        return Decoding::produce(length, dosKey(*namedByLetter(static_cast<char>(final - 'a' + 'A')), {true, false, false}));
    }
    if (const auto named = namedByLetter(final)) return Decoding::produce(length, dosKey(*named, modifiers));
    return Decoding::drop(length);   // focus reports, mouse, paste brackets and the like
}

// ESC O is both the start of a function key and what Alt+O sends, and only the wait tells them
// apart. When time runs out after ESC O 5, Alt+O is produced and the 5 remains as the next key.
Decoding singleShiftSequence(std::string_view bytes, bool expired) {
    if (bytes.size() < 3)
        return expired ? Decoding::produce(2, altLetterKey('O')) : Decoding::wait();
    std::size_t at = 2;
    Modifiers modifiers;
    if (isDigit(bytes[at])) {   // ESC O 5 P: an old xterm's Ctrl+F1
        if (bytes.size() < 4) return expired ? Decoding::produce(2, altLetterKey('O')) : Decoding::wait();
        modifiers = modifiersFromParameter(bytes[at] - '0');
        ++at;
    }
    const char final = bytes[at];
    if (final >= 'a' && final <= 'd')   // rxvt: Ctrl with an arrow
        return Decoding::produce(at + 1, dosKey(*namedByLetter(static_cast<char>(final - 'a' + 'A')), {false, false, true}));
    if (final == 'M') return Decoding::produce(at + 1, characterKey(ascii::Enter));   // keypad Enter
    if (const auto named = namedByLetter(final)) return Decoding::produce(at + 1, dosKey(*named, modifiers));
    return Decoding::drop(at + 1);
}

Decoding escapeSequence(std::string_view bytes, bool expired) {
    // A lone ESC may be the Esc key or the first byte of a sequence, so it becomes a key only once
    // the time is up.
    if (bytes.size() == 1) return expired ? Decoding::produce(1, characterKey(kEsc)) : Decoding::wait();
    const char second = bytes[1];
    if (second == '[') return controlSequence(bytes, expired);
    // Has to stand before the letter test, which would take every ESC O for Alt+O.
    if (second == 'O') return singleShiftSequence(bytes, expired);
    if (isLetter(second)) return Decoding::produce(2, altLetterKey(second));   // Alt+letter
    if (isDigit(second)) return Decoding::produce(2, extendedKey(altDigitScanCode(second)));
    return Decoding::produce(1, characterKey(kEsc));   // Esc, and the next byte is a key of its own
}

Decoding utf8Character(std::string_view bytes, bool expired) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const int length = utf8Length(lead);
    if (length == 0) return Decoding::drop(1);
    if (bytes.size() < static_cast<std::size_t>(length)) return expired ? Decoding::drop(bytes.size()) : Decoding::wait();
    // The shift leaves just the payload bits of the lead byte. For C3 A9 the mask is 1F: 3 shifted
    // by six, joined with 29, gives E9.
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        // Drops the bytes before the one that does not fit and keeps that one, since it may be a
        // key: E2 followed by A still yields the A.
        if ((c & 0xC0) != 0x80) return Decoding::drop(static_cast<std::size_t>(i));
        codePoint = (codePoint << 6) | (c & 0x3F);
    }
    const auto size = static_cast<std::size_t>(length);
    // Asked before code page 437, so a character that has a plain form is typed that way even if
    // the code page holds it too.
    if (const auto form = plainFormOf(codePoint)) return Decoding::plainForm(size, *form);
    const auto byte = unicodeToCp437(codePoint);
    if (!byte) return Decoding::refuse(size);
    return Decoding::produce(size, characterKey(static_cast<char>(*byte)));
}

Decoding singleByte(unsigned char byte) {
    if (byte == 0) return Decoding::produce(1, extendedKey(3));   // Ctrl+@, as the PC reports it
    if (byte == 127) return Decoding::produce(1, characterKey(ascii::Backspace));
    return Decoding::produce(1, characterKey(static_cast<char>(byte)));
}

}  // namespace

void KeyDecoder::addSequence(std::string bytes, Key key) {
    // A lone ESC or a sequence that starts otherwise is ignored, as the table is consulted only
    // for input beginning with ESC. Adding the same bytes again replaces the earlier key.
    if (bytes.size() > 1 && bytes[0] == kEsc) table_[std::move(bytes)] = std::move(key);
}

void KeyDecoder::feed(std::string_view bytes) {
    // Consumed bytes are removed only here; next() merely moves taken_ forward. The new bytes may
    // complete a waiting sequence, so the expiry is withdrawn as well.
    buffer_.erase(0, taken_);
    taken_ = 0;
    buffer_ += bytes;
    expired_ = false;
}

std::optional<KeyDecoder::Decoding> KeyDecoder::fromTable() const {
    // The longest entry that the buffer begins with; wait while the buffer could still become one.
    const std::string_view bytes = unread();
    std::optional<Decoding> best;
    for (auto it = table_.lower_bound(bytes.substr(0, 1)); it != table_.end() && it->first[0] == bytes[0]; ++it) {
        const std::string& sequence = it->first;
        if (bytes.compare(0, sequence.size(), sequence) == 0) {
            if (!best || sequence.size() > best->length) best = Decoding::produce(sequence.size(), it->second);
        } else if (!expired_ && sequence.size() > bytes.size() && sequence.compare(0, bytes.size(), bytes) == 0) {
            // Waiting wins over a shorter match already found. With entries ESC O and ESC O P, a
            // buffer of ESC O waits, and yields the shorter entry only after the time is up.
            return Decoding::wait();
        }
    }
    return best;
}

// Needs at least one unread byte, which next() makes sure of through pending().
KeyDecoder::Decoding KeyDecoder::decodeFront() const {
    const std::string_view bytes = unread();
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead == kEsc) {
        // The table comes first, so its entries override the built-in reading of the same bytes.
        if (auto known = fromTable()) return *known;
        return escapeSequence(bytes, expired_);
    }
    if (lead >= 0x80) return utf8Character(bytes, expired_);
    return singleByte(lead);
}

std::optional<Key> KeyDecoder::next() {
    // Keys left over from a plain form come before any further bytes, which keeps the order of
    // typing.
    if (auto key = takeReady()) return key;
    while (pending()) {
        Decoding step = decodeFront();
        if (step.kind == Decoding::Wait) return std::nullopt;
        taken_ = std::min(buffer_.size(), taken_ + step.length);
        if (step.kind == Decoding::Click) clicks_.push_back(step.at);
        if (step.kind == Decoding::Refuse) refused_ = true;
        if (step.kind == Decoding::Produce) return std::move(step.key);
        if (step.kind == Decoding::PlainForm) {
            // A form of three characters queues three keys: the first is returned now and the
            // other two by the following calls.
            for (char c : step.form) ready_.push_back(characterKey(c));
            return takeReady();
        }
    }
    // With the input used up, the expiry has served its purpose and must not cut short the next
    // sequence.
    expired_ = false;
    return std::nullopt;
}

std::optional<Key> KeyDecoder::takeReady() {
    if (ready_.empty()) return std::nullopt;
    Key key = std::move(ready_.front());
    ready_.pop_front();
    return key;
}

// Asking clears the mark, and several refusals since the last call are reported as one.
bool KeyDecoder::takeRefusal() { return std::exchange(refused_, false); }

std::optional<MouseClick> KeyDecoder::takeClick() {
    if (clicks_.empty()) return std::nullopt;
    const MouseClick click = clicks_.front();
    clicks_.pop_front();
    return click;
}

// Treats the bytes as complete input. When next() stops with some still pending, nothing more will
// follow, so timeOut() settles them: a lone ESC at the end becomes the Esc key. Clicks and
// refusals are discarded with the local decoder.
std::vector<Key> decodeKeys(std::string_view bytes) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    std::vector<Key> keys;
    for (;;) {
        while (auto key = decoder.next()) keys.push_back(std::move(*key));
        if (!decoder.pending()) return keys;
        decoder.timeOut();
    }
}

}  // namespace tov::console
