#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace tov {

Step transferAnswers(Engine& e);   // F8

// The extension an INFO file names: its second item, after the diskette's label.
std::string readInstitutionExtension(console::SequentialReader& info);

// The other institution's lines, in the common order, mapped into a copy of `answers` through
// the map: slots 1 to 971 start empty and slot m(j) takes line j (the last line wins).
Answers mapCommonOrderLines(console::SequentialReader& map, const std::vector<std::string>& lines,
                            const Answers& answers);
// The same into this application's answers, through its MAPUNIV; an error leaves them as they were.
void mapCommonOrderLines(Engine& e, const std::vector<std::string>& lines);

// Every answer of fields 1 to fieldCount cut to its field's length, with the progress shown.
void fitAnswersToFields(Engine& e);
// Answers 1 to lengths.size() cut to lengths[field - 1] characters each.
void fitAnswersToLengths(Answers& answers, const std::vector<int>& lengths);

}  // namespace tov
