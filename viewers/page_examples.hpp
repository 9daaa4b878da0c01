#pragma once

#include <functional>
#include <string>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

Step showPageExamples(Engine& e);   // F5

// Line k of EXAMPLE is the example answer of field k. The lines of the fields before
// firstField are passed over; each line of the fields firstField to lastField is handed to
// `take` with its field as soon as it is read.
void readPageExamples(console::SequentialReader& examples, int firstField, int lastField,
                      const std::function<void(int field, const std::string& example)>& take);

}  // namespace tov
