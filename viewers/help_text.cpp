/*
 * Reads a topic's title and the text lines of one page by record number.
 */
#include "viewers/help_text.hpp"

namespace tov {

std::string readHelpTitle(console::RandomFile& text, const HelpTopic& topic) { return text.read(topic.firstRecord); }

std::vector<std::string> readHelpPage(console::RandomFile& text, const HelpTopic& topic, int page) {
    std::vector<std::string> lines;
    // With firstRecord 100, page 2 is records 111 to 120, or fewer when lastRecord comes first.
    for (int record = topic.lineBeforePage(page) + 1; record <= topic.lastLineOfPage(page); ++record)
        lines.push_back(text.read(record));
    return lines;
}

}  // namespace tov
