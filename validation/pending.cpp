// Stand-ins until the check passes and code-description fields land.
#include "engine/code_description.hpp"
#include "validation/check_pass.hpp"

namespace tov {

namespace {
// Shared by the pass entry points below: no rule is run and no verdict is formed, and the caller
// is sent on to activate a field.
Step beepAndActivate(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}
}  // namespace

Step runWholeCheck(Engine& e) { return beepAndActivate(e); }
Step runPageCheck(Engine& e) { return beepAndActivate(e); }
Step resumeCheckPass(Engine& e) { return beepAndActivate(e); }
Step recheckAfterEnter(Engine& e) { return beepAndActivate(e); }
Step checkPassNextField(Engine& e) { return beepAndActivate(e); }
Step checkPassAcceptField(Engine& e) { return beepAndActivate(e); }
Step endCheckPass(Engine& e) { return beepAndActivate(e); }

// Leaves the engine as it is and goes straight to waiting for keys.
Step activateCodeDescriptionField(Engine&) { return Step::WaitForKeys; }
// Reports found without reading the code or writing a description.
DescriptionLookup lookUpDescription(Engine&) { return {true, Step::KeyboardLoop}; }

}  // namespace tov
