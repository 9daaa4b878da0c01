#include "viewers/help_viewer.hpp"

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/keyboard.hpp"
#include "engine/page_model.hpp"
#include "viewers/help_keys.hpp"
#include "viewers/help_text.hpp"
#include "viewers/help_visit.hpp"

namespace tov {

namespace {

enum class WaitEnd { Key, Idle };

// Polls until a key ends the wait, or until the idle time is up.
WaitEnd waitForHelpKeys(Engine& e, HelpVisit& visit) {
    for (;;) {
        locate(e, 1, static_cast<int>(e.editLine.size()) + 1);   // the cursor where typing goes on
        const std::optional<console::Key> polled = pollKeyBeforeIdle(e);
        if (!polled) return WaitEnd::Idle;
        const console::Key& key = *polled;
        if (key.empty()) continue;
        e.keyPressed = key;
        e.lastKeyTime = e.console.secondsOfDay();
        if (handleHelpKey(e, visit, key) == HelpWait::Ends) return WaitEnd::Key;
    }
}

HelpVisit openVisit(Engine& e, const HelpTopic& topic) {
    HelpVisit visit(topic, e.console.files().openRandom("HELPTEXT." + e.fileExt, kHelpTextRecordLength));
    visit.title = readHelpTitle(visit.text, topic);
    visit.helpLine = topic.firstRecord + 1;
    return visit;
}

// The text of the page whose header is on the screen; helpLine is left at its last line.
void showHelpPage(Engine& e, HelpVisit& visit) {
    for (const std::string& line : readHelpPage(visit.text, visit.topic, visit.helpPage)) showHelpLine(e, visit, line);
    visit.helpLine = visit.topic.lastLineOfPage(visit.helpPage);
}

}  // namespace

Step showFieldHelp(Engine& e) {
    return showHelpTopic(e, fieldDef(e, e.currentField).helpTopic);
}

// The visit ends with the page of the application painted again and its field current; a
// pick list that called for the help is reopened from there, since entryMode is left as it is.
Step showHelpTopic(Engine& e, int topic) {
    e.viewers.helpTopic = topic;
    const HelpTopic range = readHelpTopic(e.console.files(), e.fileExt, topic);
    HelpVisit visit = openVisit(e, range);
    drawHelpHeader(e, visit);
    if (!range.hasText()) return Step::RepaintPage;

    for (;;) {
        showHelpPage(e, visit);
        drawKeyLegend(e);
        if (waitForHelpKeys(e, visit) == WaitEnd::Idle) return Step::IdleScreen;
        // The keys leave helpLine on the line before the page to show next, or on the last.
        if (visit.helpLine >= range.lastRecord) return Step::RepaintPage;
        drawHelpHeader(e, visit);
    }
}

}  // namespace tov
