// The page painter, the banner on row 3 and the field brackets.
#include <algorithm>
#include <string>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kBannerRow = 3;
constexpr int kIndicatorColumn = 65;
constexpr int kBannerRuleLength = 68;

// Columns of a SCREEN record.
constexpr int kColourColumn = 80;

void paintScreenLine(Engine& e, const std::string& record) {
    locate(e, recordNumber(record, 81, 82), recordNumber(record, 83, 84));
    const char code = record.size() >= kColourColumn ? record[kColourColumn - 1] : ' ';
    if (code >= '1' && code <= '6') setColour(e, code - '0');
    const int length = recordNumber(record, 85, 86);
    if (length > 0) print(e, std::string_view(record).substr(0, static_cast<std::size_t>(length)));
}

void paintFieldBrackets(Engine& e) {
    setColour(e, fieldColour);
    for (int f = pageFirstField(e, e.currentPage); f <= pageLastField(e, e.currentPage); ++f) {
        const FieldDefinition& def = fieldDef(e, f);
        e.fieldRow = def.row;
        e.fieldCol = def.column;
        e.fieldLen = def.length;
        locate(e, e.fieldRow, e.fieldCol);
        drawBrackets(e);
    }
}

}  // namespace

void paintPage(Engine& e) {
    setColour(e, normalColour);
    e.console.screen().clear();
    locate(e, kBannerRow, 1);
    drawBanner(e);
    if (e.entryMode == EntryMode::Checking) showCheckingIndicator(e);
    for (const std::string& record : e.pageScreenLines) paintScreenLine(e, record);
    paintFieldBrackets(e);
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

void eraseCheckingIndicator(Engine& e) {
    locate(e, kBannerRow, kIndicatorColumn);
    printLine(e, std::string(8, ' '));
}

void drawBrackets(Engine& e) {
    const int length = std::max(0, e.fieldLen);
    print(e, "[" + std::string(static_cast<std::size_t>(length), ' ') + "]");
}

}  // namespace tov
