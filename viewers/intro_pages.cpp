#include "viewers/intro_pages.hpp"

#include <string>
#include <vector>

#include "console/dos_error.hpp"
#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "viewers/edge_animation.hpp"
#include "viewers/intro_layout.hpp"

namespace tov {

namespace {

constexpr int kPromptRow = 25;
constexpr int kNoticeColumn = 15;
constexpr int kNoticeWidth = 52;
constexpr int kPromptColumn = 27;
constexpr int kHintRow = 23;
constexpr int kHintColumn = 5;
constexpr int kPrintedColumn = 2;

constexpr std::string_view kNotice = "PRESS ANY KEY TO SKIP A PAGE, ESC TO END THE INTRO";
constexpr std::string_view kPrompt = "(hit any key to continue)";
constexpr std::string_view kHint = "WHEN USING TOV, DEPRESS CNTL L TO SEE INSTRUCTIONS AND KEY ASSIGNMENTS";

enum class PageEnd { Next, EndOfIntro };

bool isEscape(const console::Key& key) { return console::characterCode(key) == console::ascii::Escape; }

// A count from INTRO, within the room the intro has for it.
int introCount(console::SequentialReader& intro, int most, const char* what) {
    const double count = intro.listReadNumber();
    if (count < 0 || count > most)
        throw console::DosError(console::dos::BadRecordNumber,
                                "INTRO: " + numberText(count) + " " + what + ", at most " + std::to_string(most));
    return roundToInt(count);
}

void writeTypedCharacter(Engine& e, const std::string& line, int row, int i) {
    const int length = static_cast<int>(line.size());
    const int column = typedColumn(length, i);
    // Characters beyond the line, or of a line too long to centre, have no place.
    if (i > length || column < 1 || column > console::kColumns) return;
    setColour(e, normalColour);
    locate(e, row, column);
    print(e, line.substr(static_cast<std::size_t>(i - 1), 1));
}

// The pace of the intro is that of its keyboard polls: a poll that finds no key sleeps this long.
// Typing then shows about a hundred characters a second.
constexpr double kPollSeconds = 0.01;

// One poll per character, each character but the first written twice: the pace is that of
// the keyboard polls. Returns the key that stopped the typing, or none.
console::Key typeLine(Engine& e, const std::string& line, int row) {
    const int length = static_cast<int>(line.size());
    for (int j = 1; j == 1 || j <= length; ++j) {
        const console::Key key = e.console.pollKey(kPollSeconds);
        if (!key.empty()) return key;
        for (int m = 0; m <= 1; ++m) {
            writeTypedCharacter(e, line, row, j + m);
            edgeAnimationStep(e);
        }
    }
    return {};
}

console::Key printWholeLine(Engine& e, const std::string& line, int row) {
    const console::Key key = e.console.pollKey(kPollSeconds);
    if (!key.empty()) return key;
    setColour(e, normalColour);
    locate(e, row, kPrintedColumn);
    print(e, line.substr(0, console::kColumns - kPrintedColumn + 1));
    return {};
}

void writePromptText(Engine& e, int row, int column, std::string_view text) {
    setColour(e, promptColour);
    locate(e, row, column);
    print(e, text);
    setColour(e, normalColour);
}

void clearNoticeArea(Engine& e) { writePromptText(e, kPromptRow, kNoticeColumn, std::string(kNoticeWidth, ' ')); }

// At the prompt the stars climb ten rows a second: one step every tenth of a second, so that
// the animation stays visible without costing the machine more than it must.
constexpr double kPromptStepSeconds = 0.1;

console::Key waitAnimating(Engine& e) {
    for (;;) {
        edgeAnimationStep(e);
        console::Key key = e.console.pollKey(kPromptStepSeconds);
        if (!key.empty()) return key;
    }
}

// Shows the lines of one page as they are read; a key stops it. Unless the key is Esc, which
// ends the intro where it stands, the page's other lines are read without being shown.
console::Key buildPage(Engine& e, console::SequentialReader& intro, const IntroPageLayout& layout) {
    for (int k = 1; k <= layout.lineCount; ++k) {
        edgeAnimationStep(e);
        const std::string line = intro.lineRead();
        const int row = layout.rowOfLine(k);
        const console::Key key = layout.typed() ? typeLine(e, line, row) : printWholeLine(e, line, row);
        if (key.empty()) continue;
        if (isEscape(key)) return key;
        for (int rest = k + 1; rest <= layout.lineCount; ++rest) intro.lineRead();
        return key;
    }
    return {};
}

PageEnd showIntroPage(Engine& e, console::SequentialReader& intro, int lineCount, bool first, bool last) {
    setColour(e, normalColour);
    e.console.screen().clear();
    if (first) writePromptText(e, kPromptRow, kNoticeColumn, kNotice);
    e.viewers.edgeStep = 1;

    const console::Key key = buildPage(e, intro, introPageLayout(lineCount));
    if (!key.empty()) {
        if (isEscape(key)) return PageEnd::EndOfIntro;
        clearNoticeArea(e);
        return PageEnd::Next;
    }
    clearNoticeArea(e);
    writePromptText(e, kPromptRow, kPromptColumn, kPrompt);
    if (last) writePromptText(e, kHintRow, kHintColumn, kHint);
    return isEscape(waitAnimating(e)) ? PageEnd::EndOfIntro : PageEnd::Next;
}

}  // namespace

std::vector<int> readIntroLineCounts(console::SequentialReader& intro) {
    const int pageCount = introCount(intro, kMaxIntroPages, "pages");
    std::vector<int> lineCounts;
    for (int p = 1; p <= pageCount; ++p) lineCounts.push_back(introCount(intro, kMaxIntroLines, "lines on a page"));
    return lineCounts;
}

Step showIntroPages(Engine& e) {
    console::SequentialReader intro = e.console.files().openForInput("INTRO." + e.fileExt);
    const std::vector<int> lineCounts = readIntroLineCounts(intro);
    const int pageCount = static_cast<int>(lineCounts.size());
    for (int p = 1; p <= pageCount; ++p) {
        const bool last = p == pageCount;
        if (showIntroPage(e, intro, lineCounts[static_cast<std::size_t>(p - 1)], p == 1, last) == PageEnd::EndOfIntro)
            break;
    }
    intro.close();
    e.currentField = 1;
    return Step::EnterPage;
}

}  // namespace tov
