/*
 * Holds a window's menus and finds them or their items by name, shortcut key, access letter or
 * column on the bar. Captions are parsed once, at construction, and the later look-ups read the
 * parsed result. Menus and items sit behind pointers, so a reference returned by add() stays valid
 * while more are added.
 */
#include "forms/menu.hpp"

#include <cctype>

namespace tov::forms {

MenuItem::MenuItem(std::string name, std::string caption, console::Key shortcut)
    : name(std::move(name)), caption(parseCaption(caption)), shortcut(std::move(shortcut)) {}

Menu::Menu(std::string name, std::string caption) : name(std::move(name)), caption(parseCaption(caption)) {}

MenuItem& Menu::add(std::string itemName, std::string itemCaption, console::Key shortcut) {
    items.push_back(std::make_unique<MenuItem>(std::move(itemName), std::move(itemCaption), std::move(shortcut)));
    return *items.back();
}

Menu& MenuBar::add(std::string name, std::string caption) {
    menus_.push_back(std::make_unique<Menu>(std::move(name), std::move(caption)));
    return *menus_.back();
}

MenuItem* MenuBar::item(std::string_view name) {
    for (auto& menu : menus_)
        for (auto& item : menu->items)
            if (item->name == name) return item.get();
    return nullptr;
}

MenuItem* MenuBar::withShortcut(const console::Key& key) {
    // Items without a shortcut store an empty key, so an empty key would match the first of them.
    if (key.empty()) return nullptr;
    for (auto& menu : menus_) {
        // A disabled menu switches off its items' shortcuts as well; item() still finds them by
        // name.
        if (!menu->enabled) continue;
        for (auto& item : menu->items)
            if (item->shortcut == key && item->canBeChosen()) return item.get();
    }
    return nullptr;
}

int MenuBar::menuOpenedBy(const console::Key& key) const {
    if (!console::isExtended(key)) return -1;
    for (std::size_t m = 0; m < menus_.size(); ++m) {
        const char letter = menus_[m]->caption.accessLetter();
        if (letter && menus_[m]->enabled && console::scanCode(key) == console::letterScanCode(letter))
            return static_cast<int>(m);
    }
    return -1;
}

// The bar shows one blank, then each title followed by two blanks.
int MenuBar::titleColumn(int menu) const {
    int column = 1;
    // With titles of 4 and 6 characters, the third title starts at 1 + 6 + 8 = 15.
    for (int m = 0; m < menu; ++m) column += static_cast<int>(menus_[static_cast<std::size_t>(m)]->caption.text.size()) + 2;
    return column;
}

int MenuBar::menuAtColumn(int columnOnBar) const {
    for (std::size_t m = 0; m < menus_.size(); ++m) {
        const int start = titleColumn(static_cast<int>(m));
        // The blanks between titles belong to no menu, so a column there gives -1.
        if (columnOnBar >= start && columnOnBar < start + static_cast<int>(menus_[m]->caption.text.size()))
            return static_cast<int>(m);
    }
    return -1;
}

}  // namespace tov::forms
