#pragma once

#include "engine/engine.hpp"

namespace tov {

inline constexpr int kSavedFieldCount = 396;
inline constexpr int kCommonSlotCount = 971;

Step saveQuestion(Engine& e);            // F10, Ctrl+S, the save gate
Step awaitSaveAnswer(Engine& e);         // the save question's key read again
Step writeStep(Engine& e);               // with storage.saveAnswer
Step restoreQuestion(Engine& e);         // F9
Step awaitRestoreAnswer(Engine& e);
Step loadSavedApplication(Engine& e);    // with message 137
Step startupRestore(Engine& e);          // without the message, while entryMode is "INIT"
Step restoreFromNamedFile(Engine& e);    // Ctrl+W

// The terminal went away: answers changed since the last save or load go to APP95.SAV
// on the data drive (in the APP95 layout). Never raises.
void saveOnHangUp(Engine& e);

}  // namespace tov
