#pragma once

#include "engine/engine.hpp"

namespace tov {

Step showPrintMenu(Engine& e);   // F4, Ctrl+P
Step printJob(Engine& e);        // with print.printChoice, print.choiceCount, print.printCopies

}  // namespace tov
