#pragma once

#include <stdexcept>
#include <string>

#include "engine/engine.hpp"

namespace tov {

// A delivered data set the engine cannot run on (a missing INFO, a page table beyond the
// capacities, ...). The program ends with this message after restoring the terminal.
struct DataSetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Palette, fixed values, INFO, the message table, the page table, the definition files.
Step startUp(Engine& e);
void loadColourPalette(Engine& e);
void loadMonoPalette(Engine& e);
Step togglePalette(Engine& e);
Step endProgram(Engine& e);

}  // namespace tov
