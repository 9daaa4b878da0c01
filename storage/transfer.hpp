#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace tov {

Step transferAnswers(Engine& e);   // F8

// The other institution's lines, in the common order, mapped into this application's
// answers: slots 1 to 971 start empty and slot m(j) takes line j (the last line wins).
void mapCommonOrderLines(Engine& e, const std::vector<std::string>& lines);
// Every answer of fields 1 to fieldCount cut to its field's length, with the progress shown.
void fitAnswersToFields(Engine& e);

}  // namespace tov
