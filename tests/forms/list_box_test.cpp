/*
 * Drives showListBox with scripted keys and checks both the choice it returns and the screen it
 * leaves behind. The call returns only when a key closes the box, so the whole script is queued
 * before it, including a key that closes it.
 */
#include "forms/list_box.hpp"

#include <gtest/gtest.h>

#include "console/screen.hpp"
#include "forms/scripted_input.hpp"

namespace tov::forms {
namespace {

using console::characterKey;
using console::extendedKey;
namespace scan = console::scan;

// The letter is 0 unless a letter key closed the box. The entry counts only for Chosen, so the
// other rows carry 0 as a filler.
struct ListCase {
    const char* what;
    std::vector<std::string> entries;
    std::vector<console::Key> keys;
    ListChoice::How how;
    std::size_t entry;
    char letter;
};

// The parameterised suite registers as Keys/ListBox, so the plain ListBox suite below does not
// collide with it.
class ListBox : public testing::TestWithParam<ListCase> {};

TEST_P(ListBox, ClosesWithTheChoice) {
    const ListCase& c = GetParam();
    console::Screen screen;
    ScriptedInput input;
    for (const auto& key : c.keys) input.key(key);
    // The last argument names the letters that close the box. With "A", the key x is passed over
    // and a is reported as 'A'.
    const ListChoice choice = showListBox(screen, input, "Spelling", "Not in the dictionary: Teh", c.entries,
                                          "Enter replaces, Esc keeps", "A");
    EXPECT_EQ(choice.how, c.how);
    if (c.how == ListChoice::How::Chosen) EXPECT_EQ(choice.entry, c.entry);
    EXPECT_EQ(choice.letter, c.letter);
}

const std::vector<std::string> kThree{"The", "Te", "Th"};

// In the row about the ends the bar goes 0, 0, 1, 2, 2, 1, so Enter takes entry 1. The tests are
// named by index because GoogleTest allows only letters, digits and underscores in a parameter
// name.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBox,
    testing::Values(
        ListCase{"Enter takes the first entry", kThree, {characterKey('\r')}, ListChoice::How::Chosen, 0, 0},
        ListCase{"Down moves the bar", kThree, {extendedKey(scan::Down), extendedKey(scan::Down), characterKey('\r')},
                 ListChoice::How::Chosen, 2, 0},
        ListCase{"the bar stops at the ends", kThree,
                 {extendedKey(scan::Up), extendedKey(scan::Down), extendedKey(scan::Down), extendedKey(scan::Down),
                  extendedKey(scan::Up), characterKey('\r')},
                 ListChoice::How::Chosen, 1, 0},
        ListCase{"Esc cancels", kThree, {characterKey(27)}, ListChoice::How::Cancelled, 0, 0},
        ListCase{"a letter key in either case", kThree, {characterKey('x'), characterKey('a')},
                 ListChoice::How::Letter, 0, 'A'},
        ListCase{"Enter in an empty list chooses nothing", {}, {characterKey('\r'), characterKey(27)},
                 ListChoice::How::Cancelled, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ListBox, ShowsItsEntriesAndPutsTheScreenBack) {
    console::Screen screen;
    ScriptedInput input;
    bool shown = false;
    // Queued ahead of Esc, so it looks at the screen while the box is still up.
    input.then([&] {
        for (int row = 1; row <= console::kRows; ++row)
            if (row + 2 <= console::kRows && screen.rowText(row).find("Not in the dictionary: Teh") != std::string::npos &&
                screen.rowText(row + 2).find(" The ") != std::string::npos)
                shown = true;
    });
    input.key(characterKey(27));
    showListBox(screen, input, "Spelling", "Not in the dictionary: Teh", kThree, "Esc keeps", "");
    EXPECT_TRUE(shown);
    for (int row = 1; row <= console::kRows; ++row) EXPECT_EQ(screen.rowText(row), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace tov::forms
