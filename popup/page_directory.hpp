#pragma once

#include "engine/engine.hpp"

namespace tov {

Step showPageDirectory(Engine& e);   // F3

}  // namespace tov
