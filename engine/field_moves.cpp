// The moves between fields and pages bound to the cursor keys. Every move commits first:
// what was typed into the field is never lost by leaving it.
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/navigation.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kPassedOverType = 24;
// From these two fields of the delivered application Down always goes to the next field.
constexpr int kDownToNextFields[] = {14, 32};

bool isPassedOver(const Engine& e, int field) {
    return fieldDef(e, field).type == kPassedOverType;
}

void passOverForward(Engine& e) {
    while (isPassedOver(e, e.currentField)) e.currentField += 1;
}

void passOverBackward(Engine& e) {
    while (isPassedOver(e, e.currentField)) e.currentField -= 1;
}

// PgUp's steps 1 and 2: the previous page that is not skipped (page 1 wraps to the last).
void goToPreviousShownPage(Engine& e) {
    for (int tried = 0; tried <= e.pages.pageCount; ++tried) {
        e.currentPage -= 1;
        if (e.currentPage < 1) e.currentPage = e.pages.pageCount;
        if (!pageIsSkipped(e, e.currentPage)) return;
    }
}

// A target counted within the page, as a field number.
int withinPageTarget(const Engine& e, int target) { return target + pageFirstField(e, e.currentPage) - 1; }

}  // namespace

Step nextField(Engine& e) {
    commitField(e);
    e.currentField += 1;
    passOverForward(e);
    if (e.currentField > pageLastField(e, e.currentPage)) {
        e.currentPage += 1;
        e.currentField = pageFirstField(e, e.currentPage);
    }
    return Step::CheckPosition;
}

Step previousField(Engine& e) {
    commitField(e);
    e.currentField -= 1;
    passOverBackward(e);
    if (e.currentField >= pageFirstField(e, e.currentPage)) return Step::CheckPosition;
    goToPreviousShownPage(e);
    e.currentField = pageLastField(e, e.currentPage);
    return Step::EnterPage;
}

Step fieldAbove(Engine& e) {
    commitField(e);
    e.currentField = withinPageTarget(e, fieldDef(e, e.currentField).upTarget);
    passOverBackward(e);
    return Step::CheckPosition;
}

Step fieldBelow(Engine& e) {
    commitField(e);
    const bool toNext = e.currentField == kDownToNextFields[0] || e.currentField == kDownToNextFields[1];
    e.currentField = toNext ? e.currentField + 1 : withinPageTarget(e, fieldDef(e, e.currentField).downTarget);
    passOverForward(e);
    return Step::CheckPosition;
}

Step firstFieldOfPage(Engine& e) {
    commitField(e);
    e.currentField = pageFirstField(e, e.currentPage);
    return Step::ActivateField;
}

Step lastFieldOfPage(Engine& e) {
    commitField(e);
    e.currentField = pageLastField(e, e.currentPage);
    return Step::ActivateField;
}

Step previousPage(Engine& e) {
    commitField(e);
    goToPreviousShownPage(e);
    e.currentField = pageFirstField(e, e.currentPage);
    return Step::EnterPage;
}

Step nextPage(Engine& e) {
    commitField(e);
    e.currentPage += 1;
    if (e.currentPage > e.pages.pageCount) e.currentPage = 1;
    e.currentField = pageFirstField(e, e.currentPage);
    return Step::EnterPage;
}

}  // namespace tov
