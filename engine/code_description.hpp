#pragma once

#include "engine/engine.hpp"

namespace tov {

// Activation of a type-6 field: the description of the code in its source field.
Step activateCodeDescriptionField(Engine& e);

// The look-up itself, for the description field currentField. Inside a check pass it
// returns to the check rule: found tells whether the pass may go on; when not found,
// `resume` is the step the applicant continues at (the source field, current again).
struct DescriptionLookup {
    bool found = false;
    Step resume = Step::KeyboardLoop;
};
enum class DescriptionCaller { Activation, CheckRule };
DescriptionLookup lookUpDescription(Engine& e, DescriptionCaller caller = DescriptionCaller::Activation);

// Letters a-z of the answer become capitals; the stored answer changes.
void capitaliseAnswer(Engine& e, int field);

}  // namespace tov
