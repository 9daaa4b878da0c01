#pragma once

#include "engine/answers.hpp"

namespace tov {

// The two answers the print templates take from other answers: the kind of financial aid
// asked for (391, from 92) and the country of the home address (392, from 42 and 45).
void fillDerivedAnswers(Answers& answers);

}  // namespace tov
