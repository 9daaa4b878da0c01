#pragma once

#include "engine/engine.hpp"

namespace tov {

// The two palettes of entries 1 to 9, and Ctrl+U that switches between them.
void loadColourPalette(Engine& e);
void loadMonoPalette(Engine& e);
Step togglePalette(Engine& e);

}  // namespace tov
