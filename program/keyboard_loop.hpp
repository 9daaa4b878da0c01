#pragma once

#include "console/keys.hpp"
#include "engine/engine.hpp"

namespace tov {

// One turn of the keyboard loop: waits for a key (showing the idle screen after idleLimit
// seconds) and returns the step of the key's command.
Step keyboardLoop(Engine& e);
// The key table: the step of a key's command, or typing it into the edit line.
Step dispatchKey(Engine& e, const console::Key& key);

}  // namespace tov
