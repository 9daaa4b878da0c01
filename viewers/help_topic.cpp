/*
 * Reads where a help topic lies and turns its record numbers into page numbers.
 */
#include "viewers/help_topic.hpp"

#include "console/numbers.hpp"

namespace tov {

namespace {

// INT(x) of classic BASIC for x = a / b with b > 0: the largest whole number not above it.
int floorDivide(int a, int b) {
    const int quotient = a / b;
    // C++ division cuts towards zero, so -1 / 10 gives 0 and needs one taken off to reach the
    // floor, -1.
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

}  // namespace

int HelpTopic::pageTotal() const {
    // The title is not counted: records 100 to 110 make one page, 111 starts a second, and a topic
    // with only its title has 0 pages.
    return floorDivide(lastRecord - firstRecord - 1, kHelpLinesPerPage) + 1;
}

int HelpTopic::pageOfLine(int helpLine) const {
    return floorDivide(helpLine - firstRecord, kHelpLinesPerPage) + 1;
}

HelpTopic readHelpTopic(console::RandomFile& stat, int topic) {
    const std::string record = stat.read(topic);
    return HelpTopic{roundToInt(numericValue(record.substr(0, 4))), roundToInt(numericValue(record.substr(4, 4)))};
}

HelpTopic readHelpTopic(console::FileSystem& files, std::string_view fileExt, int topic) {
    console::RandomFile stat = files.openRandom("HELPSTAT." + std::string(fileExt), kHelpStatRecordLength);
    const HelpTopic read = readHelpTopic(stat, topic);
    stat.close();
    return read;
}

std::string pageIndicator(int page, int pageTotal) {
    return " PAGE" + numberTextForScreen(page) + " OF" + numberTextForScreen(pageTotal);
}

}  // namespace tov
