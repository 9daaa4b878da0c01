/*
 * Paints the menu bar and runs an open drop-down until an item is chosen or the menu closes.
 * runMenu() saves the screen and then loops: restore it, paint the bar and the box, wait for one
 * event. onKey() or onClick() turns the event into a Step, and only the loop applies it, so the
 * handlers keep no state of their own. The chosen item is returned, not run: its onClick is left
 * to the caller, once the box is off the screen. A selected row of -1 means that the box has no
 * row to choose.
 */
#include "forms/menu_session.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "forms/input.hpp"
#include "forms/menu.hpp"
#include "forms/painter.hpp"

namespace tov::forms {

namespace scan = console::scan;

void paintMenuBar(Painter& painter, const MenuBar& bar, const MenuBarPlace& place, int highlighted) {
    painter.fill({place.origin.row, place.origin.column, 1, place.width}, place.colour);
    for (std::size_t m = 0; m < bar.menus().size(); ++m) {
        const Menu& menu = *bar.menus()[m];
        const Point at{place.origin.row, place.origin.column + bar.titleColumn(static_cast<int>(m))};
        const bool lit = static_cast<int>(m) == highlighted;
        const console::Colour look = lit ? place.chosenColour : menu.enabled ? place.colour : place.disabledColour;
        painter.text(at, menu.caption.text, look);
        // The access letter is painted over the finished title. A highlighted or disabled title
        // keeps a single colour, so it is left out there.
        if (menu.caption.accessIndex >= 0 && menu.enabled && !lit)
            painter.text({at.row, at.column + menu.caption.accessIndex},
                         menu.caption.text.substr(static_cast<std::size_t>(menu.caption.accessIndex), 1),
                         place.accessColour);
    }
}

namespace {

// The drop-down box of one menu: its frame and which item each inner row shows.
struct DropDown {
    Rect box;
    // Visible items only, so a row number is not an index into Menu::items. The menu owns the
    // items; these pointers are borrowed.
    std::vector<MenuItem*> rows;
};

DropDown dropDownOf(MenuBar& bar, int m, const MenuBarPlace& place) {
    const Menu& menu = *bar.menus()[static_cast<std::size_t>(m)];
    DropDown drop;
    std::size_t widest = 0;
    for (const auto& item : menu.items) {
        if (!item->visible) continue;
        drop.rows.push_back(item.get());
        // The 3 is the least gap between caption and shortcut name: a caption of 4 and a name of 6
        // need 13 cells.
        const std::size_t shortcut = item->caption.shortcutName.empty() ? 0 : item->caption.shortcutName.size() + 3;
        widest = std::max(widest, item->caption.text.size() + shortcut);
    }
    // The 4 covers the two frame columns and one blank inside each of them.
    const int width = static_cast<int>(widest) + 4;
    // The box starts one column before its title, but moves left if it would pass the bar's right
    // end: on a bar 80 wide at column 0, a box 20 wide starts at column 60 at the latest. The max
    // below then keeps it from starting left of the screen.
    const int left = std::min(place.origin.column + bar.titleColumn(m) - 1, place.origin.column + place.width - width);
    drop.box = {place.origin.row + 1, std::max(left, 0), static_cast<int>(drop.rows.size()) + 2, width};
    return drop;
}

void paintItem(Painter& painter, const DropDown& drop, std::size_t row, bool selected, const MenuBarPlace& place) {
    const MenuItem& item = *drop.rows[row];
    const int y = drop.box.top + 1 + static_cast<int>(row);
    const int inner = drop.box.width - 2;
    if (item.isSeparator()) {
        // Starts on the frame's left side and ends on its right, replacing both side cells with
        // tees. The frame must therefore be painted before the items.
        painter.text({y, drop.box.left},
                     glyph::TeeRight + std::string(static_cast<std::size_t>(inner), glyph::Horizontal) + glyph::TeeLeft,
                     place.colour);
        return;
    }
    const console::Colour look = selected ? place.chosenColour : item.enabled ? place.colour : place.disabledColour;
    std::string line = " " + item.caption.text;
    const std::string& keyName = item.caption.shortcutName;
    // Pads the caption so that the shortcut name ends one blank before the right side. With 15
    // inner cells and a name of 6, the caption part becomes 8 long. dropDownOf() has measured each
    // visible item, so this never cuts a caption short.
    line.resize(static_cast<std::size_t>(inner) - keyName.size() - 1, ' ');
    line += keyName + " ";
    painter.text({y, drop.box.left + 1}, line, look);
    if (item.caption.accessIndex >= 0 && item.enabled && !selected)
        painter.text({y, drop.box.left + 2 + item.caption.accessIndex},
                     item.caption.text.substr(static_cast<std::size_t>(item.caption.accessIndex), 1), place.accessColour);
}

void paintDropDown(Painter& painter, const DropDown& drop, int selected, const MenuBarPlace& place) {
    painter.fill(drop.box, place.colour);
    painter.frame(drop.box, place.colour, FrameStyle::Single);
    for (std::size_t row = 0; row < drop.rows.size(); ++row)
        paintItem(painter, drop, row, static_cast<int>(row) == selected, place);
}

// The next row from `from` in direction `step` that can be chosen; `from` when none.
int nextChoosable(const DropDown& drop, int from, int step) {
    const int count = static_cast<int>(drop.rows.size());
    for (int tried = 1; tried <= count; ++tried) {
        // Adding count before the second % lifts a negative remainder back into range: from row 0
        // of 4 going up, (-1 + 4) % 4 gives 3. The last try comes back to the starting row itself.
        // An empty box skips the loop, which also avoids a division by zero.
        const int row = ((from + step * tried) % count + count) % count;
        if (drop.rows[static_cast<std::size_t>(row)]->canBeChosen()) return row;
    }
    return from;
}

int firstChoosable(const DropDown& drop) {
    if (drop.rows.empty()) return -1;
    // Starting from -1 makes row 0 the first one tried. When nothing can be chosen, that same -1
    // comes back.
    const int row = nextChoosable(drop, -1, 1);
    return row >= 0 && drop.rows[static_cast<std::size_t>(row)]->canBeChosen() ? row : -1;
}

// Goes round the ends of the bar and skips disabled menus. If no other menu is enabled the result
// is m, which runMenu() treats as no switch.
int neighbourMenu(const MenuBar& bar, int m, int step) {
    const int count = static_cast<int>(bar.menus().size());
    for (int tried = 1; tried <= count; ++tried) {
        const int other = ((m + step * tried) % count + count) % count;
        if (bar.menus()[static_cast<std::size_t>(other)]->enabled) return other;
    }
    return m;
}

MenuItem* itemWithAccess(const DropDown& drop, char letter) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // When two items share a letter, the upper one wins.
    for (MenuItem* item : drop.rows)
        if (item->canBeChosen() && item->caption.accessLetter() == wanted) return item;
    return nullptr;
}

// What one event does to the open menu.
struct Step {
    bool close = false;
    MenuItem* chosen = nullptr;
    int menu = -1;       // switch to this menu
    // -1 already stands for a box with nothing to choose, so "unchanged" needs a value of its own.
    int selected = -2;   // select this row (-2: unchanged)
};

// The order of the tests decides what a key means: Escape and Enter first, then shortcuts, then
// letters that open another menu, and last the keys that act inside the open box. A key that
// matches nothing gives an empty Step, and the menu stays as it is.
Step onKey(MenuBar& bar, int menu, const DropDown& drop, int selected, const console::Key& key) {
    if (key == console::characterKey(console::ascii::Escape)) return {.close = true};
    if (key == console::characterKey(console::ascii::Enter)) {
        if (selected < 0) return {};
        return {.chosen = drop.rows[static_cast<std::size_t>(selected)]};
    }
    // Searches the whole bar, so a shortcut also works while a different menu is open.
    if (MenuItem* item = bar.withShortcut(key)) return {.chosen = item};
    // The open menu's own letter is let through, so that it can still pick an item further down.
    if (int other = bar.menuOpenedBy(key); other >= 0 && other != menu) return {.menu = other};
    if (console::isExtended(key)) {
        switch (console::scanCode(key)) {
            case scan::Left: return {.menu = neighbourMenu(bar, menu, -1)};
            case scan::Right: return {.menu = neighbourMenu(bar, menu, 1)};
            case scan::Up: return {.selected = selected < 0 ? -1 : nextChoosable(drop, selected, -1)};
            case scan::Down: return {.selected = selected < 0 ? -1 : nextChoosable(drop, selected, 1)};
            case scan::Home: return {.selected = firstChoosable(drop)};
            // Searching upwards from row 0 wraps to the last row first, then works back up.
            case scan::End: return {.selected = selected < 0 ? -1 : nextChoosable(drop, 0, -1)};
            default: break;
        }
        // An extended key is matched by scan code, not by character, so the letter is found by
        // trying the code of each one.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (console::scanCode(key) == console::letterScanCode(letter))
                if (MenuItem* item = itemWithAccess(drop, letter)) return {.chosen = item};
        return {};
    }
    if (key.size() == 1)
        if (MenuItem* item = itemWithAccess(drop, key[0])) return {.chosen = item};
    return {};
}

Step onClick(const MenuBar& bar, const DropDown& drop, const MenuBarPlace& place, MouseClick click) {
    const Point at{click.row, click.column};
    // The bar is tested before the box, because the box begins one row below it and a click on a
    // title would count as outside.
    if (at.row == place.origin.row) {
        const int other = bar.menuAtColumn(at.column - place.origin.column);
        if (other < 0) return {.close = true};
        return {.menu = other};
    }
    const int row = at.row - drop.box.top - 1;
    if (!drop.box.contains(at)) return {.close = true};
    // What is left here is the frame's top or bottom row: inside the box but on no item, so the
    // menu stays open.
    if (row < 0 || row >= static_cast<int>(drop.rows.size())) return {};
    MenuItem* item = drop.rows[static_cast<std::size_t>(row)];
    return item->canBeChosen() ? Step{.chosen = item} : Step{};
}

}  // namespace

MenuItem* runMenu(MenuBar& bar, int firstMenu, const MenuBarPlace& place, Painter& painter, InputSource& input) {
    // Taken before anything is painted, so the same copy serves both each repaint and the final
    // clean-up.
    const ScreenSnapshot underneath(painter.screen());
    int menu = firstMenu;
    DropDown drop = dropDownOf(bar, menu, place);
    int selected = firstChoosable(drop);
    for (;;) {
        // Menus differ in place and size; without this, parts of the previous box would stay
        // visible after a switch.
        underneath.restore(painter.screen());
        paintMenuBar(painter, bar, place, menu);
        paintDropDown(painter, drop, selected, place);
        // With nothing selected, the cursor rests on the first inner row.
        painter.placeCursor({drop.box.top + 1 + std::max(selected, 0), drop.box.left + 1});

        const InputEvent event = input.next();
        const Step step = std::holds_alternative<console::Key>(event)
                              ? onKey(bar, menu, drop, selected, std::get<console::Key>(event))
                              : onClick(bar, drop, place, std::get<MouseClick>(event));
        if (step.close || step.chosen) {
            underneath.restore(painter.screen());
            return step.chosen;
        }
        // The box and the selected row change together: a row number from the old menu could lie
        // past the end of the new one.
        if (step.menu >= 0 && step.menu != menu) {
            menu = step.menu;
            drop = dropDownOf(bar, menu, place);
            selected = firstChoosable(drop);
        }
        if (step.selected != -2) selected = step.selected;
    }
}

}  // namespace tov::forms
