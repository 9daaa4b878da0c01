#pragma once

#include <string>
#include <vector>

#include "console/files.hpp"
#include "viewers/help_topic.hpp"

namespace tov {

// HELPTEXT: records of 80 characters. A topic's first record is its title; the records after
// it, up to its last, are its text, shown kHelpLinesPerPage to a page.
inline constexpr int kHelpTextRecordLength = 80;

std::string readHelpTitle(console::RandomFile& text, const HelpTopic& topic);

// The text lines page p of the topic shows.
std::vector<std::string> readHelpPage(console::RandomFile& text, const HelpTopic& topic, int page);

}  // namespace tov
