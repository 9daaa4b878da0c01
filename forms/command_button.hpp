#pragma once

#include <functional>

#include "forms/control.hpp"

namespace tov::forms {

// A command button: a click, or Enter or Space while it has the focus, presses it. The default
// button of a window is also pressed by Enter from a control that is not a button.
class CommandButton : public Control {
public:
    CommandButton(std::string name, Rect bounds, int tabIndex, console::Colour colour, std::string caption);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }

    void press();   // the click event, when enabled and visible
    std::function<void()> onClick;

    void paint(Painter& painter, Point origin, bool focused) const override;
    Point cursorCell(Point origin) const override;
    void keyDown(const console::Key& key) override;
    void click(Point) override { press(); }
    bool isButton() const override { return true; }

private:
    std::string caption_;
    bool default_ = false;
};

}  // namespace tov::forms
