#pragma once

#include <string>
#include <string_view>

#include "engine/answers.hpp"

namespace tov {

// Puts the answers into the markers of one template line. A marker is "@&", the field
// number in digits and one blank; the answer stands right-aligned in the marker's width
// (the "@&" and the digits). A longer answer overwrites what follows the marker, and when
// it runs past the end of the line the line ends with it.
std::string replaceMarkers(std::string_view line, const Answers& answers);

}  // namespace tov
