#pragma once

#include "console/keys.hpp"
#include "engine/engine.hpp"

namespace tov {

// One turn of the keyboard loop: waits for a key (showing the idle screen after idleLimit
// seconds) and returns the step of the key's command.
Step keyboardLoop(Engine& e);
Step idleScreen(Engine& e);
Step dispatchKey(Engine& e, const console::Key& key);

// Reads one key for a yes/no question (folded with upperCaseKey); the idle rule does not apply.
console::Key readAnswerKey(Engine& e);

}  // namespace tov
