#pragma once

#include "engine/engine.hpp"
#include "validation/verdict.hpp"

namespace tov {

// The rule of the field's type code (positions 23-24 read as a number, 0-36).
Verdict runFieldCheck(Engine& e, int field);

// The cross-field rule of fields 84 and 86.
Verdict checkFixedCodeFields(Engine& e, int field);

// The extra rule of fields whose type code is the text "52": a date.
Verdict checkCode52(Engine& e, int field);

}  // namespace tov
