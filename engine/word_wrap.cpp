// Type-20 fields are the lines of one longer text: when typing fills a line, the last word
// moves to the front of the next line and typing goes on there. Read in order, the lines give
// back what was typed: a break at a blank keeps that blank as the only separator, and a word
// longer than the line is cut at the line's end and goes on in the next one.
#include <algorithm>
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kWrapEditLen = 60;

struct LineBreak {
    std::string kept;    // stays on this line
    std::string moved;   // goes to the front of the next line
};

LineBreak breakLine(const std::string& line, int lineLength) {
    const std::size_t blank = line.rfind(' ');
    if (blank != std::string::npos) return {line.substr(0, blank), line.substr(blank + 1)};
    const std::size_t cut = static_cast<std::size_t>(std::max(0, lineLength));
    return {line.substr(0, cut), cut < line.size() ? line.substr(cut) : std::string()};
}

// The moved text goes in front of the next line's old text, one blank between them.
std::string joinLines(const std::string& moved, const std::string& old) {
    return old.empty() ? moved : moved + " " + old;
}

}  // namespace

Step wrapIntoNextField(Engine& e) {
    const LineBreak lineBreak = breakLine(e.editLine, e.fieldLen);
    e.answers.set(e.currentField, lineBreak.kept);
    e.answers.set(e.currentField + 1, joinLines(lineBreak.moved, e.answers[e.currentField + 1]));
    e.cursorPos = static_cast<int>(lineBreak.moved.size()) + 1;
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
