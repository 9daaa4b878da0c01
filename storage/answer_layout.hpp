#pragma once

#include <string>
#include <vector>

#include "console/files.hpp"
#include "engine/answers.hpp"
#include "engine/capacities.hpp"

namespace tov {

// The APP95 layout: line i holds answers(i) as stored, for i = 1 to 396.
void writeSavedLayout(console::FileWriter& out, const Answers& answers);
// Line i into answers(i), one by one, so the lines read before an error stay.
void readSavedLayout(console::SequentialReader& in, Answers& answers);

// The UNIV95 layout: line j holds answers(m(j)), m(j) being number j of the map.
std::vector<std::string> commonOrderLines(console::SequentialReader& map, const Answers& answers);
// The next number of the map, as a field number (any value; Answers drops what lies outside).
int readMapNumber(console::SequentialReader& map);

// The 971 lines of a common-order copy.
std::vector<std::string> readCommonOrderLines(console::SequentialReader& in);
void writeCommonOrderLines(console::FileWriter& out, const std::vector<std::string>& lines);

}  // namespace tov
