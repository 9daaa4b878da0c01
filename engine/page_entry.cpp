// The page entry and the position check: the two entry points every move ends in.
#include "engine/display.hpp"
#include "engine/navigation.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

void wrapToFirstPage(Engine& e) {
    e.currentPage = 1;
    e.currentField = pageFirstField(e, 1);
}

// Forward over skipped pages; past the last page the entry goes on at page 1. When every
// page is skipped (the answers can make it so) the page the search began with is shown
// rather than searching for ever.
void skipForward(Engine& e) {
    const int startPage = e.currentPage;
    const int startField = e.currentField;
    for (int tried = 0; pageIsSkipped(e, e.currentPage); ++tried) {
        if (tried >= e.pages.pageCount) {
            e.currentPage = startPage;
            e.currentField = startField;
            return;
        }
        e.currentPage += 1;
        e.currentField = pageFirstField(e, e.currentPage);
        if (e.currentPage > e.pages.pageCount) wrapToFirstPage(e);
    }
}

}  // namespace

Step enterPage(Engine& e) {
    if (e.currentPage > e.pages.pageCount) wrapToFirstPage(e);
    return enterPageFromSkipTest(e);
}

Step enterPageFromSkipTest(Engine& e) {
    if (e.currentPage < 1 || e.currentPage > e.pages.pageCount) wrapToFirstPage(e);
    skipForward(e);
    return enterPageAtLoad(e);
}

Step enterPageAtLoad(Engine& e) {
    loadPageFieldDefs(e);
    loadPageScreenLines(e);
    return repaintPage(e);
}

Step repaintPage(Engine& e) {
    paintPage(e);
    e.lastMessageNo = 0;
    e.pageShown = e.currentPage;
    e.lastKeyTime = e.console.secondsOfDay();
    showPageAnswers(e);
    return Step::CheckPosition;
}

Step checkPosition(Engine& e) {
    if (e.currentPage < 1) {
        e.currentPage = e.pages.pageCount;
        e.currentField = pageFirstField(e, e.currentPage);
        return Step::EnterPage;
    }
    if (e.currentPage > e.pages.pageCount) {
        wrapToFirstPage(e);
        return Step::EnterPage;
    }
    if (e.currentField > pageLastField(e, e.currentPage)) e.currentField = pageFirstField(e, e.currentPage);
    if (e.currentField < pageFirstField(e, e.currentPage)) e.currentField = pageLastField(e, e.currentPage);
    // During a check pass a move to another page leads back to the page of the pass.
    if (e.entryMode == EntryMode::Checking && e.pageShown != e.currentPage) {
        e.currentPage = e.check.checkPage;
        e.currentField = pageFirstField(e, e.currentPage);
    }
    if (e.pageShown != e.currentPage) return Step::EnterPage;
    return Step::ActivateField;
}

}  // namespace tov

