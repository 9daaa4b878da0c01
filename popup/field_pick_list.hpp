#pragma once

#include "engine/engine.hpp"

namespace tov {

Step openFieldPickList(Engine& e);
Step reopenFieldPickList(Engine& e);

}  // namespace tov
