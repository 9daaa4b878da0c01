#pragma once

#include "engine/engine.hpp"

namespace tov {

// The key commands that live in the engine itself.
Step quitCommand(Engine& e);             // F7, Ctrl+Q
Step eraseApplication(Engine& e);        // Ctrl+E
Step erasePage(Engine& e);               // Ctrl+Y
Step goToPage(Engine& e);                // Ctrl+J
Step setIdleDelay(Engine& e);            // Ctrl+O

}  // namespace tov
