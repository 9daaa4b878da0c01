#include "popup/list_window.hpp"

#include "engine/display.hpp"

namespace tov {

namespace {

constexpr std::string_view kMargin = "  ";

void drawFrame(Engine& e, const WindowGeometry& g) {
    const std::string blanks(static_cast<std::size_t>(std::max(0, g.frameWidth)), ' ');
    setColour(e, editLineColour);
    locate(e, g.top, g.left);
    print(e, blanks);
    locate(e, g.top + g.height + 1, g.left);
    print(e, blanks);
}

// The monochrome palette gives the highlight the colour of the other lines; there the
// highlighted line is shown in the normal colour, so that it stands out all the same.
int highlightColour(const Engine& e) {
    return e.palette[spareColour] == e.palette[fieldColour] ? normalColour : spareColour;
}

void drawLine(Engine& e, const WindowGeometry& g, int row, const std::string& text, bool highlighted) {
    setColour(e, editLineColour);
    locate(e, row, g.left);
    printLine(e, kMargin);
    setColour(e, highlighted ? highlightColour(e) : fieldColour);
    locate(e, row, g.left + 2);
    print(e, text);
    setColour(e, editLineColour);
    printLine(e, kMargin);
}

void drawLines(Engine& e, const WindowGeometry& g, const ListPosition& p, const ListLineSource& lineText) {
    for (int j = 0; j < g.height; ++j) {
        const int item = p.firstShown + j;
        drawLine(e, g, g.top + 1 + j, lineText(item), item == p.current);
    }
    locate(e, g.top + 1 + p.current - p.firstShown, g.left + 2);   // a screen reader follows the highlight
}

}  // namespace

ListOutcome runListWindow(Engine& e, const ListWindow& window, const ListLineSource& lineText) {
    drawFrame(e, window.geometry);
    ListPosition position = window.start;
    for (;;) {
        drawLines(e, window.geometry, position, lineText);
        const console::Key key =
            window.keyWait == KeyWait::UntilKey ? e.console.waitKey() : e.console.pollKey(console::kForever);
        const ListEnding ending = applyListKey(position, key, window.jumps, window.shape);
        if (ending != ListEnding::None) {
            setColour(e, normalColour);
            return {ending, position.current};
        }
    }
}

}  // namespace tov
