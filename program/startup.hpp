#pragma once

#include "engine/data_set_error.hpp"
#include "engine/engine.hpp"

namespace tov {

// Palette, fixed values, INFO, the message table, the page table, the definition files.
// A data set the engine cannot run on raises DataSetError.
Step startUp(Engine& e);
// Start-up of an engine made in the state start-up left in another (Engine(console, started)):
// the definition files opened on its own console, nothing read again.
Step reopenDefinitionFiles(Engine& e);
Step endProgram(Engine& e);

}  // namespace tov
