#pragma once

#include "engine/engine.hpp"

namespace tov {

// The current field's pick list, opened by F2 or by the field's activation: anchors the
// list at the field's row, shows the prompt, then runs it as reopenFieldPickList does.
Step openFieldPickList(Engine& e);
// Runs the current field's list at the anchor row kept, stores what it returns and enters
// the page again; F1 in the list goes to the field's help instead.
Step reopenFieldPickList(Engine& e);

}  // namespace tov
