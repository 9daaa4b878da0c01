#pragma once

#include "engine/engine.hpp"

namespace tov {

// Activation of a type-6 field: the description of the code in its source field.
Step activateCodeDescriptionField(Engine& e);

// The look-up itself. Inside a check pass it returns to the check rule: found tells whether
// the pass may go on; when not found, `resume` is the step the applicant continues at.
struct DescriptionLookup {
    bool found = false;
    Step resume = Step::KeyboardLoop;
};
DescriptionLookup lookUpDescription(Engine& e);

}  // namespace tov
