#pragma once

#include "engine/engine.hpp"

namespace tov {

Step showPageExamples(Engine& e);   // F5

}  // namespace tov
