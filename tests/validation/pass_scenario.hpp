#pragma once
// The check passes in the whole engine: a fixture data set, saved answers on drive A:
// that the start-up loads, and the keys of a scenario.

#include <map>
#include <string>

#include "support/engine_harness.hpp"

namespace tov::testing {

// A saved application in the APP95 layout: answers by field number, 396 lines.
std::string savedApplication(const std::map<int, std::string>& answers);

// The answers of the "passes" fixture that every check accepts.
std::map<int, std::string> rightAnswers();

std::filesystem::path passesFixture();

// The harness over a data set with saved answers, which the start-up loads.
void saveAnswers(EngineHarness& h, const std::map<int, std::string>& answers, std::string_view ext = "TST");

std::string trimmed(std::string text);

}  // namespace tov::testing
