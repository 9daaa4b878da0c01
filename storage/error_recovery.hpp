#pragma once

#include "engine/engine.hpp"

namespace tov {

// The one recovery for every file and device error: decides by the error number and the
// context of the step that failed, and names the step to continue at.
Step recoverFromError(Engine& e, int errorNumber);
void acknowledgeError(Engine& e);
Step restartAtFirstPage(Engine& e);

}  // namespace tov
