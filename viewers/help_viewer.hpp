#pragma once

#include "engine/engine.hpp"

namespace tov {

Step showFieldHelp(Engine& e);              // F1, and F1 in a pick list
Step showHelpTopic(Engine& e, int topic);   // Ctrl+L: topic 81

}  // namespace tov
