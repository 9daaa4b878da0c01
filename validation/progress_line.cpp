/*
 * Shows how far the check has come, as the checked field's number over the last field's number.
 */
#include <string>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/page_model.hpp"
#include "validation/check_pass_internals.hpp"

namespace tov {

namespace {
constexpr int kProgressRow = 1;
constexpr int kProgressColumn = 25;
}  // namespace

void writeProgressLine(Engine& e) {
    const bool whole = e.check.kind == CheckPassState::Kind::Whole;
    const std::string label = whole ? " CHECKING  " : " CHECKING   ";
    // A field number, not a count of fields to check: the last field of the last page for a whole
    // check, otherwise of the page under check.
    const int total = pageLastField(e, whole ? e.pages.pageCount : e.check.pageUnderCheck);
    locate(e, kProgressRow, kProgressColumn);
    printLine(e, label + numberTextForScreen(e.check.checkedField) + " / " +
                     numberTextForScreen(total));
    e.console.presentIfDue();
}

}  // namespace tov
