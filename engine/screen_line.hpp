#pragma once

#include <string_view>

namespace tov {

// A screen line record (SCREEN, 87 characters, 1-based columns): a piece of a page's text and
// where it goes. Read when its page is painted.
struct ScreenLine {
    std::string_view text;   // the first `length` characters (85-86) of the record
    int colour = 0;          // 80: palette entry 1 to 6; 0 keeps the colour the last line set
    int row = 0;             // 81-82
    int column = 0;          // 83-84
};

// The text is a view into `record`.
ScreenLine parseScreenLine(std::string_view record);

}  // namespace tov
