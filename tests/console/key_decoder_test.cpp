/*
 * Checks how the bytes a terminal sends become DOS keys, either characters in code page 437 or
 * extended keys with a scan code. The table passes complete inputs through decodeKeys. The
 * KeyDecoder tests go step by step: feed adds bytes, next hands out keys until it has none ready,
 * and pending tells whether an unfinished sequence is waiting for more bytes or for timeOut.
 * Clicks and refused characters are kept apart from the keys and are fetched with takeClick and
 * takeRefusal, which also clear them. The last tests cover the key helpers.
 */
#include "console/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tov::console {
namespace {

Key ext(int scanCode) { return extendedKey(static_cast<std::uint8_t>(scanCode)); }
// Codes above 127, such as 225, keep their byte value through the cast even where char is signed.
Key ch(int code) { return characterKey(static_cast<char>(code)); }

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct DecodeCase {
    std::string name;
    std::string bytes;
    std::vector<Key> keys;
};

// Lets the test framework print a failing case by its name instead of dumping its escape bytes.
std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.name; }

class KeyDecoding : public testing::TestWithParam<DecodeCase> {};

// decodeKeys treats the string as the whole input, so an escape at its end comes out as key 27
// instead of waiting. The lists are compared in order, and a surplus key fails as much as a
// missing one.
TEST_P(KeyDecoding, GivesTheDosKeys) { EXPECT_EQ(decodeKeys(GetParam().bytes), GetParam().keys); }

// A separate string also ends the hex escape: written in one literal, "\x1b" followed by a or f
// would be read as a longer hex number.
const std::string E = "\x1b";

// In the function key rows the number after the semicolon is the modifier: 2 is Shift, 5 is Ctrl,
// 3 is Alt. They add 25, 35 and 45 to the plain code of F1 to F10, so F1 goes from 59 to 84, 94
// and 104. Escape before a letter or digit means Alt, but before a blank it stays a key of its
// own. Escape with O also begins longer sequences and counts as Alt+O just when nothing follows.
// In broken UTF-8 the bad bytes go and the plain letter after them stays.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoding, testing::Values(
    DecodeCase{"xterm_F1_to_F4", E + "OP" + E + "OQ" + E + "OR" + E + "OS", {ext(59), ext(60), ext(61), ext(62)}},
    DecodeCase{"vt220_F1_to_F5", E + "[11~" + E + "[12~" + E + "[13~" + E + "[14~" + E + "[15~",
               {ext(59), ext(60), ext(61), ext(62), ext(63)}},
    DecodeCase{"F6_to_F10", E + "[17~" + E + "[18~" + E + "[19~" + E + "[20~" + E + "[21~",
               {ext(64), ext(65), ext(66), ext(67), ext(68)}},
    DecodeCase{"linux_console_F1_F5", E + "[[A" + E + "[[E", {ext(59), ext(63)}},
    DecodeCase{"F11_F12", E + "[23~" + E + "[24~", {ext(133), ext(134)}},
    DecodeCase{"shift_ctrl_alt_F1", E + "[1;2P" + E + "[1;5P" + E + "[1;3P", {ext(84), ext(94), ext(104)}},
    DecodeCase{"shift_ctrl_alt_F10", E + "[21;2~" + E + "[21;5~" + E + "[21;3~", {ext(93), ext(103), ext(113)}},
    DecodeCase{"rxvt_shift_F3", E + "[25~", {ext(86)}},
    DecodeCase{"rxvt_ctrl_F5", E + "[15^", {ext(98)}},
    DecodeCase{"arrows_normal_and_application", E + "[A" + E + "[B" + E + "OC" + E + "OD",
               {ext(72), ext(80), ext(77), ext(75)}},
    DecodeCase{"editing_block", E + "[H" + E + "[F" + E + "[5~" + E + "[6~" + E + "[2~" + E + "[3~" + E + "[1~" + E + "[4~",
               {ext(71), ext(79), ext(73), ext(81), ext(82), ext(83), ext(71), ext(79)}},
    DecodeCase{"ctrl_editing_keys", E + "[1;5D" + E + "[1;5C" + E + "[1;5F" + E + "[6;5~" + E + "[1;5H" + E + "[5;5~",
               {ext(115), ext(116), ext(117), ext(118), ext(119), ext(132)}},
    DecodeCase{"shift_cursor_keys", E + "[1;2D" + E + "[1;2C" + E + "[1;2A" + E + "[1;2B" + E + "[1;2H" + E + "[1;2F",
               {ext(0xC0), ext(0xC1), ext(0xC2), ext(0xC3), ext(0xC4), ext(0xC5)}},
    DecodeCase{"shift_ctrl_cursor_keys", E + "[1;6D" + E + "[1;6C" + E + "[1;6H" + E + "[1;6F" + E + "[3;5~",
               {ext(0xC6), ext(0xC7), ext(0xC8), ext(0xC9), ext(147)}},
    DecodeCase{"rxvt_shift_arrows", E + "[d" + E + "[c", {ext(0xC0), ext(0xC1)}},
    DecodeCase{"rxvt_ctrl_arrows", E + "Od" + E + "Oc", {ext(115), ext(116)}},
    DecodeCase{"shift_tab", E + "[Z", {ext(15)}},
    DecodeCase{"control_keys", "\x13\x11\x1a\x03\x19\x16\x0f", {ch(19), ch(17), ch(26), ch(3), ch(25), ch(22), ch(15)}},
    DecodeCase{"backspace_both_forms", "\x7f\x08", {ch(8), ch(8)}},
    DecodeCase{"tab_enter", "\t\r", {ch(9), ch(13)}},
    DecodeCase{"lone_escape", E, {ch(27)}},
    DecodeCase{"escape_then_escape", E + E, {ch(27), ch(27)}},
    DecodeCase{"alt_letters", E + "f" + E + "X" + E + "a", {ext(33), ext(45), ext(30)}},
    DecodeCase{"alt_digit", E + "1" + E + "0", {ext(120), ext(129)}},
    DecodeCase{"escape_then_blank", E + " ", {ch(27), ch(' ')}},
    DecodeCase{"alt_O_alone", E + "O", {ext(24)}},
    DecodeCase{"cp437_letters", "\xc3\xa9\xc3\x84\xc3\x9f", {ch(130), ch(142), ch(225)}},
    DecodeCase{"box_drawing_typed", "\xe2\x95\x94", {ch(201)}},
    DecodeCase{"euro_as_EUR", "a\xe2\x82\xac" "5", {ch('a'), ch('E'), ch('U'), ch('R'), ch('5')}},
    DecodeCase{"typographic_apostrophe", "O\xe2\x80\x99" "B", {ch('O'), ch('\''), ch('B')}},
    DecodeCase{"quotes_dashes_ellipsis", "\xe2\x80\x98\xe2\x80\x9c\xe2\x80\x9d\xe2\x80\x93\xe2\x80\x94\xe2\x80\xa6",
               {ch('\''), ch('"'), ch('"'), ch('-'), ch('-'), ch('.'), ch('.'), ch('.')}},
    DecodeCase{"no_break_space_is_a_blank", "a\xc2\xa0" "b", {ch('a'), ch(' '), ch('b')}},
    DecodeCase{"no_form_refused", "\xe2\x9c\x93z", {ch('z')}},
    DecodeCase{"emoji_refused", "\xf0\x9f\x98\x80z", {ch('z')}},
    DecodeCase{"broken_utf8_dropped", "\xc3" "a\xff", {ch('a')}},
    DecodeCase{"paste_is_typed", "Hello, world", {ch('H'), ch('e'), ch('l'), ch('l'), ch('o'), ch(','), ch(' '),
                                                   ch('w'), ch('o'), ch('r'), ch('l'), ch('d')}},
    DecodeCase{"paste_brackets_ignored", E + "[200~ab" + E + "[201~", {ch('a'), ch('b')}},
    DecodeCase{"unknown_sequence_dropped", E + "[99~x" + E + "[I", {ch('x')}},
    DecodeCase{"ctrl_at", std::string(1, '\0'), {ext(3)}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(KeyDecoder, HandsOutLeftButtonPressesAndDropsTheRestOfTheMouse) {
    KeyDecoder decoder;
    // A press at column 12 of row 5, its release, a right-button press, then a key.
    decoder.feed(E + "[<0;12;5M" + E + "[<0;12;5m" + E + "[<2;3;4Mx");
    // next() passes over all three mouse sequences to reach the key behind them.
    EXPECT_EQ(decoder.next(), ch('x'));
    const auto click = decoder.takeClick();
    ASSERT_TRUE(click.has_value());
    // The sequence gives the column before the row, so 12;5 must come out as row 5, column 12.
    EXPECT_EQ(click->row, 5);
    EXPECT_EQ(click->column, 12);
    // The click can be taken once. Nothing is left afterwards, so neither the release nor the
    // right button was recorded.
    EXPECT_FALSE(decoder.takeClick().has_value());
}

// The pasted line of a word processor comes out as its plain form; a character that has
// none is refused so that the terminal can beep, never dropped without a sign.
TEST(KeyDecoder, PastedTypographyBecomesItsPlainFormAndTheRestIsRefused) {
    KeyDecoder decoder;
    // The literal is split before the 5 because 5 is a hex digit and would be drawn into the
    // escape before it.
    decoder.feed("don\xe2\x80\x99t \xe2\x80\x94 \xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\xa6 \xe2\x82\xac" "5");
    std::string typed;
    while (auto key = decoder.next()) typed += *key;
    EXPECT_EQ(typed, "don't - \"quoted\" ... EUR5");
    EXPECT_FALSE(decoder.takeRefusal());

    decoder.feed("a\xe2\x9c\x93" "b");
    EXPECT_EQ(decoder.next(), ch('a'));
    // The refused character yields no key and does not hold up the one after it.
    EXPECT_EQ(decoder.next(), ch('b'));
    EXPECT_TRUE(decoder.takeRefusal());
    EXPECT_FALSE(decoder.takeRefusal()) << "one beep for one refusal";
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
    KeyDecoder decoder;
    // The two feeds together make ESC [21~, which is F10. After the first one next() must not
    // guess, since several keys begin this way.
    decoder.feed("\x1b[2");
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.pending());
    decoder.feed("1~");
    EXPECT_EQ(decoder.next(), ext(68));
    EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoder, TimeOutTurnsAPendingEscapeIntoEsc) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.next());
    // Without this call the lone escape would wait, as it could still begin a sequence.
    decoder.timeOut();
    EXPECT_EQ(decoder.next(), ch(27));
    EXPECT_FALSE(decoder.pending());
    // The time-out is over: the next escape waits again.
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.next());
}

TEST(KeyDecoder, TerminalSequencesWinAndWaitForTheirRest) {
    KeyDecoder decoder;
    // The added sequence shares its first bytes with built-in ones such as ESC [[A. At ESC [[Z the
    // decoder has to wait for the 9 rather than drop the bytes as unknown.
    decoder.addSequence("\x1b[[Z9", ext(99));
    decoder.feed("\x1b[[Z");
    EXPECT_FALSE(decoder.next());
    decoder.feed("9");
    EXPECT_EQ(decoder.next(), ext(99));
}

TEST(KeyDecoder, DisketteKeys) {
    // By the codes in the table above, 134 is F12 and 97 is Ctrl+F4 (62 + 35). F4 alone, 62, does
    // not count, nor does a character key.
    EXPECT_TRUE(isDisketteKey(ext(134)));
    EXPECT_TRUE(isDisketteKey(ext(97)));
    EXPECT_FALSE(isDisketteKey(ext(62)));
    EXPECT_FALSE(isDisketteKey(ch(12)));
}

TEST(LetterScanCode, FollowsTheKeyboardRows) {
    // Codes run on along each row of letters, 16 to 25, 30 to 38 and 44 to 50, and ignore case.
    // Anything but a letter gives 0.
    EXPECT_EQ(letterScanCode('q'), 16);
    EXPECT_EQ(letterScanCode('P'), 25);
    EXPECT_EQ(letterScanCode('a'), 30);
    EXPECT_EQ(letterScanCode('L'), 38);
    EXPECT_EQ(letterScanCode('z'), 44);
    EXPECT_EQ(letterScanCode('M'), 50);
    EXPECT_EQ(letterScanCode('1'), 0);
}

}  // namespace
}  // namespace tov::console
