/*
 * Sends each key or click to the part of the window that should have it, and paints the window
 * with its controls. Input is tried in a fixed order, and the first taker ends the search. The
 * focus is settled lazily: focused() checks that focus_ can still take it and moves it on if not,
 * so code that needs the current control asks focused() instead of reading focus_. Closing only
 * sets a flag, which others read through unloaded().
 */
#include "forms/window.hpp"

#include <algorithm>

#include "forms/application.hpp"
#include "forms/command_button.hpp"
#include "forms/painter.hpp"

namespace tov::forms {

namespace scan = console::scan;

Window::Window(Application& application, Rect bounds, console::Colour colour, std::string title)
    : application_(application), bounds_(bounds), colour_(colour), title_(std::move(title)) {}

// Takes off the top frame, the menu bar row and the bottom frame, hence 3 rows, and one column on
// each side: a window 25 high and 80 wide has an interior of 22 by 78.
Rect Window::interior() const { return {bounds_.top + 2, bounds_.left + 1, bounds_.height - 3, bounds_.width - 2}; }

Rect Window::closeBox() const { return {bounds_.top, bounds_.left + 1, 1, 3}; }

MenuBarPlace Window::menuBarPlace() const {
    MenuBarPlace place;
    place.origin = {bounds_.top + 1, bounds_.left + 1};
    place.width = bounds_.width - 2;
    return place;
}

void Window::load() {
    if (loaded_) return;
    // Set before the handler runs, so a load() called from within onLoad does nothing.
    loaded_ = true;
    if (onLoad) onLoad();
}

void Window::close() {
    bool cancel = false;
    if (onUnload) onUnload(cancel);
    if (!cancel) unloaded_ = true;
}

std::vector<Control*> Window::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& control : controls_) order.push_back(control.get());
    // Stable, so controls with the same tab index keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

// A disabled or hidden control loses the focus to the next one in tab order that can take it.
void Window::settleFocus() {
    if (focus_ && focus_->canTakeFocus()) return;
    const auto order = tabOrder();
    auto here = std::find(order.begin(), order.end(), focus_);
    // Without a focused control the search begins behind the last one, so the first in tab order
    // is tried first. With no controls the subtraction wraps round, but the loop below then never
    // runs.
    const std::size_t from = here == order.end() ? order.size() - 1 : static_cast<std::size_t>(here - order.begin());
    Control* previous = focus_;
    focus_ = nullptr;
    for (std::size_t tried = 1; tried <= order.size(); ++tried) {
        Control* candidate = order[(from + tried) % order.size()];
        if (candidate->canTakeFocus()) {
            focus_ = candidate;
            break;
        }
    }
    if (focus_ && focus_ != previous) focus_->gotFocus();
}

Control* Window::focused() const {
    // Settling can change focus_ and call gotFocus, even though this method is const.
    const_cast<Window*>(this)->settleFocus();
    return focus_;
}

void Window::setFocus(Control& control) {
    // Setting the focus where it already is does not raise gotFocus again.
    if (!control.canTakeFocus() || focus_ == &control) return;
    focus_ = &control;
    control.gotFocus();
}

bool Window::moveFocus(int step) {
    const auto order = tabOrder();
    Control* current = focused();
    auto here = std::find(order.begin(), order.end(), current);
    if (here == order.end()) return false;
    const long count = static_cast<long>(order.size());
    const long from = here - order.begin();
    for (long tried = 1; tried < count; ++tried) {
        // Adding count before the second remainder keeps the index from going negative: from 0
        // with step -1 and 3 controls, -1 becomes 2.
        Control* candidate = order[static_cast<std::size_t>(((from + step * tried) % count + count) % count)];
        if (candidate->canTakeFocus()) {
            setFocus(*candidate);
            return true;
        }
    }
    return false;
}

Control* Window::defaultButton() const {
    for (const auto& control : controls_) {
        auto* button = dynamic_cast<CommandButton*>(control.get());
        if (button && button->isDefault() && button->canTakeFocus()) return button;
    }
    return nullptr;
}

void Window::handle(const InputEvent& event) {
    if (const auto* key = std::get_if<console::Key>(&event)) return handleKey(*key);
    const auto& click = std::get<MouseClick>(event);
    handleClick({click.row, click.column});
}

void Window::handleKey(const console::Key& key) {
    if (MenuItem* item = menuBar_.withShortcut(key)) {
        // A shortcut uses up its key even when the item has no handler.
        if (item->onClick) item->onClick();
        return;
    }
    if (int menu = menuBar_.menuOpenedBy(key); menu >= 0) return openMenu(menu);
    if (key == console::extendedKey(scan::AltF1 + 3)) return close();
    const bool tab = key == console::characterKey(console::ascii::Tab);
    // When no other control can take the focus, the Tab falls through to the focused control as an
    // ordinary key.
    if ((tab || key == console::extendedKey(scan::ShiftTab)) && moveFocus(tab ? 1 : -1)) return;
    Control* target = focused();
    // A focused button gets Enter itself, ahead of the default button.
    if (key == console::characterKey(console::ascii::Enter) && !(target && target->isButton())) {
        // The cast holds because defaultButton returns nothing but a CommandButton or null.
        if (auto* button = static_cast<CommandButton*>(defaultButton())) return button->press();
    }
    if (target) target->keyDown(key);
}

Control* Window::controlAt(Point at) const {
    const Point inside{at.row - interior().top, at.column - interior().left};
    // Searched from the back, as the last control is painted on top and so is the one the user
    // sees there.
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
        if ((*control)->visible() && (*control)->bounds().contains(inside)) return control->get();
    return nullptr;
}

void Window::handleClick(Point at) {
    if (closeBox().contains(at)) return close();
    const MenuBarPlace bar = menuBarPlace();
    // A click on this row ends here even when it meets no enabled menu; no control is tried.
    if (at.row == bar.origin.row) {
        const int menu = menuBar_.menuAtColumn(at.column - bar.origin.column);
        if (menu >= 0 && menuBar_.menus()[static_cast<std::size_t>(menu)]->enabled) openMenu(menu);
        return;
    }
    Control* control = controlAt(at);
    if (!control || !control->enabled()) return;
    // Leaves the focus alone if the control cannot take it; the click below still reaches the
    // control.
    setFocus(*control);
    // The control gets the click relative to its own corner: with the interior at row 2 and the
    // control at row 3 in it, a click on screen row 6 arrives as row 1.
    const Rect place = control->bounds().movedBy(interior().topLeft());
    control->click({at.row - place.top, at.column - place.left});
}

void Window::openMenu(int menu) {
    Painter painter(application_.screen());
    // Painted first so that the menu opens over the window as it now stands.
    paint(painter);
    MenuItem* chosen = runMenu(menuBar_, menu, menuBarPlace(), painter, application_.input());
    // Runs once the menu session has ended; null means that nothing was chosen.
    if (chosen && chosen->onClick) chosen->onClick();
}

void Window::paint(Painter& painter) {
    // The fill must come first, as it covers the whole window; the heading and footer then
    // overwrite parts of the frame.
    painter.fill(bounds_, colour_);
    painter.frame(bounds_, colour_, FrameStyle::Double);
    painter.text(closeBox().topLeft(), std::string("[") + glyph::SmallSquare + "]", colour_);
    const std::string heading = " " + title_ + " ";
    painter.text({bounds_.top, bounds_.left + (bounds_.width - static_cast<int>(heading.size())) / 2}, heading, colour_);
    if (!footer_.empty()) {
        const std::string foot = " " + footer_ + " ";
        painter.text({bounds_.bottom() - 1, bounds_.right() - 2 - static_cast<int>(foot.size())}, foot, colour_);
    }
    paintMenuBar(painter, menuBar_, menuBarPlace());
    // Asked before the controls are painted, since it may move the focus and the controls are
    // drawn according to who has it.
    Control* current = focused();
    const Point origin = interior().topLeft();
    for (const auto& control : controls_)
        if (control->visible()) control->paint(painter, origin, control.get() == current);
    if (current) painter.placeCursor(current->cursorCell(origin));
}

}  // namespace tov::forms
