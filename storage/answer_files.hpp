#pragma once

#include <string>

#include "engine/engine.hpp"
#include "storage/answer_layout.hpp"

namespace tov {

// The save question and its write step.
Step saveQuestion(Engine& e);            // F10, Ctrl+S, the save gate
Step awaitSaveAnswer(Engine& e);         // the save question's key read again
Step writeStep(Engine& e);               // with storage.saveAnswer
// Writes APP95.<ext> and then UNIV95.<ext> on the data drive, each whole or not at all.
// APP95 is replaced even when UNIV95 cannot be written; the error is raised after it.
void saveApplication(Engine& e);

// The restore question and the loads.
Step restoreQuestion(Engine& e);         // F9
Step awaitRestoreAnswer(Engine& e);
Step loadSavedApplication(Engine& e);    // with message 137
Step startupRestore(Engine& e);          // without the message, while entryMode is StartUp
Step loadAnswerFile(Engine& e, const std::string& dosName);   // any file in the APP95 layout
Step restoreFromNamedFile(Engine& e);    // Ctrl+W

// Whether answers 1 to 396 (or the text typed into the current field) moved on since the
// last save or load.
bool answersChangedSinceSave(const Engine& e);
// Remembers answers 1 to 396 as saved or loaded.
void rememberSavedAnswers(Engine& e);

// The terminal went away: answers changed since the last save or load go to APP95.SAV
// on the data drive (in the APP95 layout). Never raises.
void saveOnHangUp(Engine& e);
// When APP95.SAV is newer than the saved application (or there is none), asks whether to
// load the rescued answers instead; true for "Y".
bool acceptsRescuedAnswers(Engine& e);

}  // namespace tov
