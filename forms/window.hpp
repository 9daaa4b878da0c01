#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/colour.hpp"
#include "forms/control.hpp"
#include "forms/geometry.hpp"
#include "forms/input.hpp"
#include "forms/menu.hpp"
#include "forms/menu_session.hpp"

namespace tov::forms {

class Application;
class Painter;

// A bordered window with a title, a menu bar below the title and its controls. Control
// positions are relative to the interior, the area inside the frame and below the menu bar.
// Keys go first to the menu shortcuts (from anywhere in the window), then Alt + a menu's
// access letter opens that menu, Alt+F4 closes the window, Tab and Shift+Tab move the focus,
// Enter presses the default button, and the rest goes to the control that has the focus.
class Window {
public:
    Window(Application& application, Rect bounds, console::Colour colour, std::string title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    template <class ControlType, class... Arguments>
    ControlType& add(Arguments&&... arguments) {
        auto control = std::make_unique<ControlType>(std::forward<Arguments>(arguments)...);
        ControlType& added = *control;
        controls_.push_back(std::move(control));
        return added;
    }

    MenuBar& menuBar() { return menuBar_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& footer() const { return footer_; }
    void setFooter(std::string footer) { footer_ = std::move(footer); }
    Rect bounds() const { return bounds_; }
    Rect interior() const;   // on the screen

    Control* focused() const;   // the focus moves on by itself when its control goes out of use
    void setFocus(Control& control);

    std::function<void()> onLoad;
    std::function<void(bool& cancel)> onUnload;
    void load();
    void close();   // raises the unload event; the window stays when it is cancelled
    bool unloaded() const { return unloaded_; }

    void paint(Painter& painter);
    void handle(const InputEvent& event);

private:
    void handleKey(const console::Key& key);
    void handleClick(Point at);
    void openMenu(int menu);
    bool moveFocus(int step);
    Control* defaultButton() const;
    Control* controlAt(Point at) const;
    std::vector<Control*> tabOrder() const;
    void settleFocus();
    MenuBarPlace menuBarPlace() const;
    Rect closeBox() const;

    Application& application_;
    Rect bounds_;
    console::Colour colour_;
    std::string title_;
    std::string footer_;
    MenuBar menuBar_;
    std::vector<std::unique_ptr<Control>> controls_;   // in painting order, the last on top
    Control* focus_ = nullptr;
    bool loaded_ = false;
    bool unloaded_ = false;
};

}  // namespace tov::forms
