/*
 * Runs a modal list: paint, wait for one event, move the bar or make a choice, repeat. The box is
 * measured once from its texts, and its height fixes how many entries are shown. The list does not
 * scroll, so the bar stays within those entries. The screen is saved before the first paint and
 * put back just before returning.
 */
#include "forms/list_box.hpp"

#include <algorithm>
#include <cctype>

#include "console/screen.hpp"
#include "forms/input.hpp"
#include "forms/painter.hpp"

namespace tov::forms {

namespace {

constexpr console::Colour kBoxColour{0, 7};
constexpr console::Colour kBarColour{15, 1};

// Holds views and a reference, not copies, so it must not outlive the arguments of showListBox().
struct ListPage {
    std::string_view title;
    std::string_view text;
    const std::vector<std::string>& entries;
    std::string_view hints;
};

Rect placeBox(const ListPage& page) {
    int inner = static_cast<int>(std::max({page.title.size() + 4, page.text.size(), page.hints.size()})) + 4;
    for (const auto& entry : page.entries) inner = std::max(inner, static_cast<int>(entry.size()) + 6);
    const int width = std::min(inner + 2, console::kColumns);
    // The six extra rows are the frame's two, the text, the hints and a blank row on either side
    // of the entries: 3 entries make a box 9 high.
    const int height = std::min(static_cast<int>(page.entries.size()) + 6, console::kRows);
    return {std::max((console::kRows - height) / 2, 0), (console::kColumns - width) / 2, height, width};
}

void paintBox(Painter& painter, Rect box, const ListPage& page, std::size_t bar) {
    painter.fill(box, kBoxColour);
    painter.frame(box, kBoxColour, FrameStyle::Double);
    const std::string heading = " " + std::string(page.title) + " ";
    painter.text({box.top, box.left + (box.width - static_cast<int>(heading.size())) / 2}, heading, kBoxColour);
    painter.text({box.top + 1, box.left + 2}, page.text, kBoxColour);
    const std::size_t shown = static_cast<std::size_t>(std::max(box.height - 6, 0));
    for (std::size_t i = 0; i < page.entries.size() && i < shown; ++i) {
        // Pads the entries to one length so that the bar looks equally wide on each row: in a box
        // 30 wide, an entry of 10 gets 14 blanks. The min keeps the unsigned count from wrapping
        // when an entry is longer than that room.
        const std::string line = " " + page.entries[i] + std::string(box.width - 6 - std::min<std::size_t>(page.entries[i].size(), box.width - 6), ' ');
        painter.text({box.top + 3 + static_cast<int>(i), box.left + 2}, line, i == bar ? kBarColour : kBoxColour);
    }
    painter.text({box.bottom() - 2, box.left + 2}, page.hints, kBoxColour);
    painter.placeCursor({box.top + 3 + static_cast<int>(bar), box.left + 3});
}

}  // namespace

ListChoice showListBox(console::Screen& screen, InputSource& input, std::string_view title, std::string_view text,
                       const std::vector<std::string>& entries, std::string_view hints, std::string_view letters) {
    namespace scan = console::scan;
    const ScreenSnapshot underneath(screen);
    Painter painter(screen);
    const ListPage page{title, text, entries, hints};
    const Rect box = placeBox(page);
    // Must agree with the count that paintBox() works out, or the bar could move to an entry that
    // is not drawn.
    const std::size_t shown = std::min(entries.size(), static_cast<std::size_t>(std::max(box.height - 6, 0)));
    std::size_t bar = 0;
    for (;;) {
        paintBox(painter, box, page, bar);
        const InputEvent event = input.next();
        // Clicks are dropped; the box answers to keys alone.
        if (!std::holds_alternative<console::Key>(event)) continue;
        const console::Key& key = std::get<console::Key>(event);
        std::optional<ListChoice> choice;
        if (key == console::characterKey(console::ascii::Escape)) choice = ListChoice{};
        if (key == console::characterKey(console::ascii::Enter) && shown > 0)
            choice = ListChoice{ListChoice::How::Chosen, bar, 0};
        if (key.size() == 1) {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
            if (letters.find(letter) != std::string_view::npos) choice = ListChoice{ListChoice::How::Letter, 0, letter};
        }
        // Written as bar + 1 < shown because shown - 1 would wrap round when there are no entries.
        if (console::scanCode(key) == scan::Down && bar + 1 < shown) ++bar;
        if (console::scanCode(key) == scan::Up && bar > 0) --bar;
        if (choice) {
            underneath.restore(screen);
            return *choice;
        }
    }
}

}  // namespace tov::forms
