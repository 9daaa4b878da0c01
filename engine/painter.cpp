// The page painter, the banner on row 3 and the field brackets.
#include <algorithm>
#include <string>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"
#include "engine/screen_line.hpp"

namespace tov {

namespace {

constexpr int kBannerRow = 3;
// The rule fills columns 1 to 68 and " SCREEN " 69 to 76. The eleven characters of the indicator
// cover 65 to 75, the end of the rule and the word SCREEN, while the text of the page number
// starts at 77.
constexpr int kIndicatorColumn = 65;
constexpr int kBannerRuleLength = 68;

void paintScreenLine(Engine& e, const std::string& record) {
    const ScreenLine line = parseScreenLine(record);
    locate(e, line.row, line.column);
    // A line without a colour takes that of the line before it, so the records must be painted in
    // their order.
    if (line.colour) setColour(e, line.colour);
    if (!line.text.empty()) print(e, line.text);
}

void paintFieldBrackets(Engine& e) {
    setColour(e, fieldColour);
    for (int f = pageFirstField(e, e.currentPage); f <= pageLastField(e, e.currentPage); ++f) {
        const FieldDefinition& def = fieldDef(e, f);
        // drawBrackets takes its length from fieldLen. After the loop these three members describe
        // the last field of the page.
        e.fieldRow = def.row;
        e.fieldCol = def.column;
        e.fieldLen = def.length;
        locate(e, e.fieldRow, e.fieldCol);
        drawBrackets(e);
    }
}

}  // namespace

// Paints what the loaders left in pageScreenLines and pageFieldDefs, so both must belong to
// currentPage. The indicator comes after the banner it partly covers, and the brackets after the
// page text so that the text cannot overwrite them.
void paintPage(Engine& e) {
    setColour(e, normalColour);
    e.console.screen().clear();
    locate(e, kBannerRow, 1);
    drawBanner(e);
    if (e.entryMode == EntryMode::Checking) showCheckingIndicator(e);
    for (const std::string& record : e.pageScreenLines) paintScreenLine(e, record);
    paintFieldBrackets(e);
    // clearEditLine blanks editLen columns; 79 makes it clear the row up to the column before the
    // last.
    e.editLen = 79;
    clearEditLine(e);
    clearMessageLine(e);
    setColour(e, normalColour);
}

void drawBanner(Engine& e) {
    print(e, std::string(kBannerRuleLength, '_') + " SCREEN " + numberTextForScreen(e.currentPage));
}

void showCheckingIndicator(Engine& e) {
    setColour(e, checkingColour);
    locate(e, kBannerRow, kIndicatorColumn);
    printLine(e, "CHECKING   ");
    setColour(e, normalColour);
}

// Eight blanks cover the word CHECKING; the banner beneath comes back when paintPage draws the row
// again.
void eraseCheckingIndicator(Engine& e) {
    locate(e, kBannerRow, kIndicatorColumn);
    printLine(e, std::string(8, ' '));
}

void drawBrackets(Engine& e) {
    // A negative length counts as 0 and draws "[]"; a length of 3 takes five columns with its
    // brackets.
    const int length = std::max(0, e.fieldLen);
    print(e, "[" + std::string(static_cast<std::size_t>(length), ' ') + "]");
}

}  // namespace tov
