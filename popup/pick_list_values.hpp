#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace tov {

// Stores the values a field's list returned (values[l - 1] is value l) into the current
// field and the ones after it, by the fixed rules of the delivered application, and moves
// the current field past them. When that passes the page's last field, the cursor stays
// on it and the next typed character acts as Enter.
void storePickListValues(Engine& e, std::vector<std::string> values);

}  // namespace tov
