#pragma once

#include <string_view>
#include <vector>

#include "console/colour.hpp"
#include "console/screen.hpp"
#include "forms/geometry.hpp"

namespace tov::forms {

enum class FrameStyle { Single, Double };

// Drawing on the console's screen in 0-based cells. Everything is clipped to the screen;
// nothing ever wraps or scrolls.
class Painter {
public:
    explicit Painter(console::Screen& screen) : screen_(screen) {}

    void text(Point at, std::string_view text, console::Colour colour);
    void fill(Rect area, console::Colour colour, char character = ' ');
    void frame(Rect area, console::Colour colour, FrameStyle style);
    void placeCursor(Point at);

    console::Screen& screen() { return screen_; }

private:
    console::Screen& screen_;
};

// The cells of the whole screen, kept to be put back when a menu or a message box closes.
class ScreenSnapshot {
public:
    explicit ScreenSnapshot(const console::Screen& screen);
    void restore(console::Screen& screen) const;

private:
    std::vector<console::Cell> cells_;
    int cursorRow_;
    int cursorColumn_;
};

// Code page 437 line drawing.
namespace glyph {
inline constexpr char ArrowUp = '\x18', ArrowDown = '\x19', Shade = '\xB0', Block = '\xDB',
                      SmallSquare = '\xFE', TeeRight = '\xC3', TeeLeft = '\xB4', Horizontal = '\xC4';
}

}  // namespace tov::forms
