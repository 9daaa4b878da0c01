/*
 * Turns one key of the help viewer into a move, an edit or a stored answer. A move sets
 * visit.helpLine to the line before the wanted page and returns Ends; GoesOn keeps the page up
 * while the response grows in e.editLine. handleHelpKey separates command keys from typed ones,
 * and Enter decides whether the typed text is a page jump or an answer.
 */
#include "viewers/help_keys.hpp"

#include <cmath>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/editing.hpp"

namespace tov {

namespace {

namespace scan = console::scan;
namespace ascii = console::ascii;

constexpr int kTypingRow = 1;
constexpr char kPageJump = '@';

// Takes the whole run of codes from F1 to Del, so a key in it without a case of its own also ends
// the wait and turns to the next page.
bool isCommandScanCode(int code) { return code >= scan::F1 && code <= scan::Del; }

void showFirstPage(HelpVisit& visit) { visit.helpLine = visit.topic.firstRecord; }

void showPreviousPage(HelpVisit& visit) {
    // From page 3 of a topic whose firstRecord is 100, helpLine becomes 110, the line before page
    // 2. Page 1 is simply shown again.
    visit.helpLine = visit.helpPage > 1 ? visit.topic.lineBeforePage(visit.helpPage - 1) : visit.topic.firstRecord;
}

void showLastPage(HelpVisit& visit) { visit.helpLine = visit.topic.lineBeforePage(visit.topic.pageTotal()); }

// No text follows the last record, and that is what ends the visit.
void endVisit(HelpVisit& visit) { visit.helpLine = visit.topic.lastRecord; }

HelpWait handleCommandKey(HelpVisit& visit, int code) {
    switch (code) {
    case scan::Home: showFirstPage(visit); break;
    case scan::Up:
    case scan::PgUp:
    case scan::Left: showPreviousPage(visit); break;
    case scan::End: showLastPage(visit); break;
    default: break;   // the next page
    }
    return HelpWait::Ends;
}

// Typed as in the field itself: the same capitals rule.
HelpWait typeIntoResponse(Engine& e, const console::Key& key) {
    e.editLine += forcesCapitals(e.fieldType, e.nextFieldType) ? upperCaseKey(key) : key;
    locate(e, kTypingRow, 1);
    print(e, e.editLine);
    return HelpWait::GoesOn;
}

HelpWait eraseLastCharacter(Engine& e, HelpVisit& visit) {
    // With nothing typed, Backspace pages back.
    if (e.editLine.empty()) {
        showPreviousPage(visit);
        return HelpWait::Ends;
    }
    // The size before pop_back is the column of the last character, 3 for "ABC", so the blank must
    // be printed first.
    locate(e, kTypingRow, static_cast<int>(e.editLine.size()));
    print(e, " ");
    e.editLine.pop_back();
    return HelpWait::GoesOn;
}

// "@n": page n, when there is one.
void jumpToPage(Engine& e, HelpVisit& visit) {
    const double page = std::floor(numericValue(std::string_view(e.editLine).substr(1)));
    e.editLine.clear();
    // Tested while still a double, so a number too large for an int is refused before the cast. A
    // value of 2.7 has become 2 by now, and 0.5 has become 0, which is refused.
    if (page > 0 && page <= visit.topic.pageTotal())
        visit.helpLine = visit.topic.lineBeforePage(static_cast<int>(page));
    else
        e.console.beep();
}

HelpWait enterResponse(Engine& e, HelpVisit& visit) {
    // helpLine stays as it was, so Enter alone turns to the next page.
    if (e.editLine.empty()) return HelpWait::Ends;
    if (e.editLine.front() == kPageJump) {
        jumpToPage(e, visit);
    } else if (static_cast<int>(e.editLine.size()) > e.fieldLen) {
        e.editLine.clear();   // too long for the field: dropped without a word
    } else {
        // Stored as typed: the field's checks are the check pass's business.
        e.answers.set(e.currentField, e.editLine);
        e.editLine.clear();
        endVisit(visit);
    }
    return HelpWait::Ends;
}

HelpWait handleCharacterKey(Engine& e, HelpVisit& visit, const console::Key& key) {
    switch (const int code = console::characterCode(key)) {
    case ascii::Backspace: return eraseLastCharacter(e, visit);
    case ascii::Enter: return enterResponse(e, visit);
    case ascii::Escape: endVisit(visit); return HelpWait::Ends;
    default:
        // Control characters other than Backspace and Enter are not typed; they turn to the next
        // page.
        if (code >= 1 && code <= 26) return HelpWait::Ends;
        return typeIntoResponse(e, key);
    }
}

}  // namespace

HelpWait handleHelpKey(Engine& e, HelpVisit& visit, const console::Key& key) {
    if (console::isExtended(key) && isCommandScanCode(console::scanCode(key)))
        return handleCommandKey(visit, console::scanCode(key));
    // Set only after the command keys have returned, so paging alone leaves the flag as it was.
    e.untouched = false;
    // Other extended keys are typed, both of their characters.
    if (console::isExtended(key)) return typeIntoResponse(e, key);
    return handleCharacterKey(e, visit, key);
}

}  // namespace tov
