#pragma once

#include <string>
#include <vector>

#include "console/console.hpp"
#include "engine/engine.hpp"

namespace tov {

// Performs steps from `first` until the program ends. Every file or device error raised
// by a step goes to the error recovery, which names the step to continue at.
void runSteps(Engine& e, Step first);
Step performStep(Engine& e, Step step);
// The error context a step belongs to (the run loop sets it before each step).
ErrorContext contextOf(Step step);

// The whole program on a console: start-up to the end. Returns the exit status.
// When the terminal goes away, the answers typed since the last save are kept in
// APP95.SAV before it returns.
int runApplication(console::Console& console, const std::vector<std::string>& commandWords);
// The same from the state start-up left in an engine over the same data set on another
// console: what start-up reads is not read again.
int runStartedApplication(console::Console& console, const EngineState& started);

}  // namespace tov
