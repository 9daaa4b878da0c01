#pragma once

#include "engine/engine.hpp"

namespace tov {

// One step of the stars that run up both screen edges while an intro page builds up: a star
// in the next colour of the cycle one row higher, the row above it blanked. The colour goes
// on from page to page; the row starts again at the bottom with every page (edgeStep = 1).
void edgeAnimationStep(Engine& e);

}  // namespace tov
