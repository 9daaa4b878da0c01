#pragma once

#include "engine/engine.hpp"

namespace tov {

// The one recovery for every file and device error: decides by the error number and the
// context of the step that failed, and names the step to continue at.
Step recoverFromError(Engine& e, int errorNumber);
// Beep, show message messageNo, wait for a key and discard it.
void acknowledgeError(Engine& e);
// The common failure exit: acknowledge, then page 1, field 1 through the page entry.
Step restartAtFirstPage(Engine& e);
// "Disk not ready": switch the data drive and retry, ask again, or give up.
Step recoverFromDiskNotReady(Engine& e);

}  // namespace tov
