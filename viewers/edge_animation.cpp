/*
 * Moves the two edge stars on by one step, with colour and row kept in the engine's viewer state
 * between calls.
 */
#include "viewers/edge_animation.hpp"

namespace tov {

namespace {

constexpr int kColours = 7;
constexpr int kSteps = 24;

void drawEdgeCells(console::Screen& screen, int column, int step) {
    // Step 1 blanks row 24 and puts the star on row 25; step 24 uses rows 1 and 2.
    screen.writeAt(25 - step, column, " ");
    screen.writeAt(26 - step, column, "*");
}

}  // namespace

void edgeAnimationStep(Engine& e) {
    ViewerState& v = e.viewers;
    v.edgeColour += 1;
    // 8 wraps to 1, not to 0.
    if (v.edgeColour > kColours) v.edgeColour -= kColours;
    console::Screen& screen = e.console.screen();
    screen.setColour(console::Colour{static_cast<std::uint8_t>(v.edgeColour), 0});
    drawEdgeCells(screen, 1, v.edgeStep);
    drawEdgeCells(screen, 80, v.edgeStep);
    v.edgeStep += 1;
    if (v.edgeStep > kSteps) v.edgeStep = 1;
}

}  // namespace tov
