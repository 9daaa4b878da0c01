#pragma once

#include "engine/engine.hpp"

namespace tov {

Step transferAnswers(Engine& e);   // F8

}  // namespace tov
