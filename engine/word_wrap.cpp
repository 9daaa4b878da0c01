// Type-20 fields are the lines of one longer text: when typing fills a line, the last word
// moves to the front of the next line and typing goes on there.
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kWrapEditLen = 60;

}  // namespace

Step wrapIntoNextField(Engine& e) {
    const std::size_t blank = e.editLine.rfind(' ');
    if (blank != std::string::npos) {
        const std::string movedWord = e.editLine.substr(blank + 1);
        e.answers.set(e.currentField, e.editLine.substr(0, blank));
        e.answers.set(e.currentField + 1, movedWord + " " + e.answers[e.currentField + 1]);
        e.cursorPos = static_cast<int>(movedWord.size()) + 1;
    } else {
        // One word longer than the line: dropped. The cursor keeps its place, so typing goes
        // on behind the text of the next line.
        e.editLine.clear();
    }
    redrawField(e);
    e.editLen = kWrapEditLen;
    clearEditLine(e);
    if (static_cast<int>(e.answers[e.currentField + 1].size()) < kWrapEditLen) {
        e.currentField += 1;
        e.editLine = e.answers[e.currentField];
    }
    if (e.currentField > pageLastField(e, e.pages.pageCount)) {
        e.currentPage = 1;
        e.currentField = pageFirstField(e, 1);
        e.console.beep();
        return Step::EnterPage;
    }
    // The next line on another page: shown there through the position check.
    if (!isOnCurrentPage(e, e.currentField)) {
        e.currentPage = findPageOfField(e, e.currentField, e.currentPage);
        return Step::CheckPosition;
    }
    loadFieldGeometry(e);
    return Step::KeyboardLoop;
}

}  // namespace tov
