#pragma once

#include "console/colour.hpp"
#include "forms/geometry.hpp"

namespace tov::forms {

class InputSource;
class MenuBar;
struct MenuItem;
class Painter;

// Where the menu bar stands on the screen and how it looks.
struct MenuBarPlace {
    Point origin;    // screen cell of the bar's first column
    int width = 80;
    console::Colour colour{0, 7};
    console::Colour accessColour{4, 7};
    console::Colour chosenColour{15, 0};
    console::Colour disabledColour{8, 7};
};

void paintMenuBar(Painter& painter, const MenuBar& bar, const MenuBarPlace& place, int highlighted = -1);

// An open drop-down menu, modal: it reads events until an item is chosen (returned) or the
// menu is closed (nullptr). Left and Right go to the neighbouring menus.
MenuItem* runMenu(MenuBar& bar, int firstMenu, const MenuBarPlace& place, Painter& painter, InputSource& input);

}  // namespace tov::forms
