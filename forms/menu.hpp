#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "forms/caption.hpp"

namespace tov::forms {

// An item of a drop-down menu. The caption "-" makes a separator line.
struct MenuItem {
    MenuItem(std::string name, std::string caption, console::Key shortcut = {});

    std::string name;
    Caption caption;
    console::Key shortcut;          // empty: none
    bool enabled = true;
    bool visible = true;
    std::function<void()> onClick;

    bool isSeparator() const { return caption.text == "-"; }
    bool canBeChosen() const { return enabled && visible && !isSeparator(); }
};

// A menu of the menu bar: its title, with an access letter that Alt opens it by, and its items.
struct Menu {
    Menu(std::string name, std::string caption);

    MenuItem& add(std::string itemName, std::string itemCaption, console::Key shortcut = {});

    std::string name;
    Caption caption;
    bool enabled = true;
    std::vector<std::unique_ptr<MenuItem>> items;
};

// The menus of a window, in the order they stand on the bar.
class MenuBar {
public:
    Menu& add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<Menu>>& menus() const { return menus_; }
    bool empty() const { return menus_.empty(); }

    MenuItem* item(std::string_view name);
    MenuItem* withShortcut(const console::Key& key);   // enabled items only
    int menuOpenedBy(const console::Key& key) const;   // Alt + access letter; -1 when none
    int menuAtColumn(int columnOnBar) const;           // -1 when none
    int titleColumn(int menu) const;                   // where a title starts on the bar

private:
    std::vector<std::unique_ptr<Menu>> menus_;
};

}  // namespace tov::forms
