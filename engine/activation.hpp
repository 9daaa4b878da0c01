#pragma once

#include "engine/engine.hpp"

namespace tov {

Step activateField(Engine& e);     // from its first step
Step showFieldAgain(Engine& e);    // from showing the typed text
Step drawActiveField(Engine& e);   // from drawing the field in the active colour
Step waitForKeys(Engine& e);       // normal colour, the start-up restore, then the keyboard loop

}  // namespace tov
