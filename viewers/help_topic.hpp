#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "console/files.hpp"

namespace tov {

inline constexpr int kHelpLinesPerPage = 10;
inline constexpr int kHelpStatRecordLength = 8;

// Where a topic lies in HELPTEXT: its title record and its last text line. The numbers come
// from HELPSTAT as they stand; a topic whose last record is not after its title has no text.
struct HelpTopic {
    int firstRecord = 0;
    int lastRecord = 0;

    bool hasText() const { return lastRecord >= firstRecord + 1; }
    int pageTotal() const;
    int pageOfLine(int helpLine) const;
    // The helpLine that makes the viewer show page p next.
    int lineBeforePage(int page) const { return firstRecord + kHelpLinesPerPage * (page - 1); }
    // The last text line of page p: its tenth, or the topic's last.
    int lastLineOfPage(int page) const { return std::min(lineBeforePage(page) + kHelpLinesPerPage, lastRecord); }
};

// Record `topic` of HELPSTAT (8 characters: first and last record, four digits each).
HelpTopic readHelpTopic(console::RandomFile& stat, int topic);
// The same from the data set's HELPSTAT, opened for this one record.
HelpTopic readHelpTopic(console::FileSystem& files, std::string_view fileExt, int topic);

// " PAGE 2  OF 3 ": each number in the standard form with a blank after it.
std::string pageIndicator(int page, int pageTotal);

}  // namespace tov
