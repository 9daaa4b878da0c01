#pragma once

#include <string>

namespace tov::essay {

// The two pages of essay instructions and topics shown in the instructions box: lines joined
// by a single CR, the last one ended by a CR as well.
std::string instructionsPage1();
std::string instructionsPage2();

}  // namespace tov::essay
