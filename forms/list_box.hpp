#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tov::console {
class Screen;
}

namespace tov::forms {

class InputSource;

// How a list box closed: Enter on an entry, Esc, or one of its letter keys.
struct ListChoice {
    enum class How { Chosen, Cancelled, Letter };
    How how = How::Cancelled;
    std::size_t entry = 0;   // of Chosen
    char letter = 0;         // of Letter, in upper case
};

// A modal box in the middle of the screen: a title, a line of text, the entries to choose from
// and a line of hints. Up and Down move the bar, Enter chooses the entry under it (nothing when
// there is none), Esc cancels, and each of `letters` (upper case; typed in either case) closes
// the box with that letter. The screen under it comes back when it closes.
ListChoice showListBox(console::Screen& screen, InputSource& input, std::string_view title, std::string_view text,
                       const std::vector<std::string>& entries, std::string_view hints, std::string_view letters);

}  // namespace tov::forms
