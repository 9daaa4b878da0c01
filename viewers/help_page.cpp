// The screen of a help page: header, text lines on every second row, key legend.
#include <string_view>

#include "engine/display.hpp"
#include "viewers/help_visit.hpp"

namespace tov {

namespace {

constexpr int kTitleRow = 2;
constexpr int kRuleRow = 3;
// Ten lines on every second row from 4 end on row 22, clear of the legend on rows 24 and 25.
constexpr int kFirstTextRow = 4;
constexpr int kIndicatorColumn = 65;
constexpr int kLegendRow = 24;

// The two legend texts line up column by column, so a change of width in one needs the same change
// in the other.
constexpr std::string_view kLegendKeys =
    "      key:   home     page up   page down     esc        end         enter    ";
constexpr std::string_view kLegendOperations =
    "operation:  page 1   prev page  next page  exit help  last page  next/response";

}  // namespace

// Must run before showHelpLine, since it clears the screen and sets screenRow back to the first
// text row.
void drawHelpHeader(Engine& e, HelpVisit& visit) {
    setColour(e, normalColour);
    e.console.screen().clear();
    setColour(e, textColour3);
    locate(e, kTitleRow, 1);
    print(e, visit.title);
    setColour(e, normalColour);
    locate(e, kRuleRow, 1);
    print(e, std::string(80, '-'));
    // helpLine is the line before the page: with firstRecord 100, 110 gives page 2.
    visit.helpPage = visit.topic.pageOfLine(visit.helpLine);
    locate(e, kTitleRow, kIndicatorColumn);
    print(e, pageIndicator(visit.helpPage, visit.topic.pageTotal()));
    locate(e, kFirstTextRow, 1);
    visit.screenRow = kFirstTextRow;
}

void drawKeyLegend(Engine& e) {
    setColour(e, editLineColour);
    locate(e, kLegendRow, 1);
    print(e, kLegendKeys);
    locate(e, kLegendRow + 1, 1);
    print(e, kLegendOperations);
    setColour(e, normalColour);
}

// Moves screenRow on itself, so lines must be passed in their order on the page.
void showHelpLine(Engine& e, HelpVisit& visit, const std::string& line) {
    setColour(e, normalColour);
    locate(e, visit.screenRow, 1);
    print(e, line);
    visit.screenRow += 2;
}

}  // namespace tov
