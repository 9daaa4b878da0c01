#pragma once

#include "engine/engine.hpp"

namespace tov {

Step runWholeCheck(Engine& e);          // F6 and the check gate
Step runPageCheck(Engine& e);           // Ctrl+R
Step resumeCheckPass(Engine& e);        // go on after the point where the pass stopped

// The check-pass keys while entryMode is Checking.
Step recheckAfterEnter(Engine& e);      // the activation after Enter: the same field again
Step checkPassNextField(Engine& e);     // Ctrl+N
Step checkPassAcceptField(Engine& e);   // Ctrl+T
Step endCheckPass(Engine& e);           // Ctrl+K, Esc

}  // namespace tov
