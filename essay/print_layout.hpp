#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov::essay {

// What printing the essay sends, in order: lines (the printer object ends each with CR LF)
// and new pages. The end of the document follows the last step.
struct PrintStep {
    enum class Kind { Line, NewPage };
    Kind kind = Kind::Line;
    std::string text;   // of a line

    static PrintStep line(std::string text) { return {Kind::Line, std::move(text)}; }
    static PrintStep newPage() { return {Kind::NewPage, {}}; }
    friend bool operator==(const PrintStep&, const PrintStep&) = default;
};

inline constexpr int kPrintLineWidth = 60;
inline constexpr int kLinesPerSheet = 54;

// The essay re-flowed into printed lines of at most about 60 characters, a new sheet every
// 54 lines, and a new page at the end.
std::vector<PrintStep> layoutEssayPrint(std::string_view essay);

}  // namespace tov::essay
