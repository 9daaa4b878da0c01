#pragma once

#include <optional>
#include <string>

#include "console/colour.hpp"
#include "console/keys.hpp"
#include "forms/geometry.hpp"

namespace tov::forms {

class Painter;

// A control of a window: its place inside the window's interior, its tab order, and whether
// it is enabled and visible. Only an enabled, visible control takes the focus or a click.
class Control {
public:
    Control(std::string name, Rect bounds, int tabIndex, console::Colour colour)
        : name_(std::move(name)), bounds_(bounds), tabIndex_(tabIndex), colour_(colour) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Rect bounds() const { return bounds_; }
    int tabIndex() const { return tabIndex_; }
    console::Colour colour() const { return colour_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool canTakeFocus() const { return enabled_ && visible_; }

    // `origin` is the screen cell of the window interior's top-left corner.
    virtual void paint(Painter& painter, Point origin, bool focused) const = 0;
    // Where the cursor shows while the control has the focus.
    virtual Point cursorCell(Point origin) const { return bounds_.movedBy(origin).topLeft(); }
    virtual void keyDown(const console::Key& key) = 0;
    virtual void click(Point inside) = 0;   // relative to the control's top-left cell
    virtual void gotFocus() {}
    virtual bool isButton() const { return false; }

private:
    std::string name_;
    Rect bounds_;
    int tabIndex_;
    console::Colour colour_;
    bool enabled_ = true;
    bool visible_ = true;
};

// Colours of a disabled control: the same background, dark grey text.
inline console::Colour dimmed(console::Colour colour) { return {8, colour.background}; }
inline console::Colour inverted(console::Colour colour) {
    return {static_cast<std::uint8_t>(colour.background), static_cast<std::uint8_t>(colour.foreground & 7)};
}

}  // namespace tov::forms
