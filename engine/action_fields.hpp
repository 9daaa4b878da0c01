#pragma once

#include "engine/engine.hpp"

namespace tov {

// The field drawn as it becomes current: brackets when its answer is empty, else the answer.
void drawFieldInActiveColour(Engine& e);

// Type 13: the answer is the sum of earlier fields, written in the active colour.
void computeSum(Engine& e);

// Types 51 to 55: fields that act when they become current.
bool isActionType(int fieldType);
Step performFieldAction(Engine& e);

}  // namespace tov
