#pragma once

#include "engine/engine.hpp"

namespace tov {

Step showIntroPages(Engine& e);

}  // namespace tov
