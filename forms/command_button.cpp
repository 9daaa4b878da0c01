/*
 * Draws a button and turns Enter, Space or a click into a call of onClick. These inputs all go
 * through press(), which is where the enabled and visible state is checked.
 */
#include "forms/command_button.hpp"

#include <algorithm>

#include "forms/painter.hpp"

namespace tov::forms {

CommandButton::CommandButton(std::string name, Rect bounds, int tabIndex, console::Colour colour,
                             std::string caption)
    : Control(std::move(name), bounds, tabIndex, colour), caption_(std::move(caption)) {}

void CommandButton::press() {
    if (canTakeFocus() && onClick) onClick();
}

void CommandButton::keyDown(const console::Key& key) {
    if (key == console::characterKey(console::ascii::Enter) || key == console::characterKey(' ')) press();
}

namespace {
int captionColumn(Rect area, std::size_t captionLength) {
    // An area 10 wide and a caption of 2 give left + 4; a caption wider than the area starts at
    // left, not before it.
    return area.left + std::max(0, (area.width - static_cast<int>(captionLength)) / 2);
}
}  // namespace

// A framed box with the caption in its middle row; the focus doubles the frame.
void CommandButton::paint(Painter& painter, Point origin, bool focused) const {
    const Rect area = bounds().movedBy(origin);
    const console::Colour look = enabled() ? colour() : dimmed(colour());
    painter.fill(area, look);
    painter.frame(area, look, focused ? FrameStyle::Double : FrameStyle::Single);
    const int middle = area.top + area.height / 2;
    // Two columns stay free for the frame's sides. The max stops a width below 2 from turning into
    // a huge size_t, which would let the whole caption through.
    const std::string shown = caption_.substr(0, static_cast<std::size_t>(std::max(area.width - 2, 0)));
    painter.text({middle, captionColumn(area, shown.size())}, shown, look);
}

Point CommandButton::cursorCell(Point origin) const {
    const Rect area = bounds().movedBy(origin);
    return {area.top + area.height / 2, captionColumn(area, caption_.size())};
}

}  // namespace tov::forms
