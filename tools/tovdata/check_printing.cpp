// PRINTCTL and the print templates PRINT1, PRINT2, ...
#include <algorithm>

#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// Tests each "@&" marker of one template line. In "Name: @&12 " the marker is at index 6 and the
// blank at 10, so the two characters between them give field 12, and a fault would name column 7,
// counted from 1.
void checkMarkers(CheckContext& context, const std::string& name, int lineNo, const std::string& line) {
    for (auto at = line.find("@&"); at != std::string::npos; at = line.find("@&", at + 2)) {
        auto blank = line.find(' ', at + 2);
        if (blank == std::string::npos) {
            context.fault(name, lineNo, static_cast<int>(at) + 1, "marker without a blank after its number");
            // With no blank from here to the end of the line, no later marker can have one either,
            // so one fault covers them.
            return;
        }
        int field = static_cast<int>(numericValue(line.substr(at + 2, blank - at - 2)));
        // Answers 391 and 392 are filled before every print job; a saved application has 396.
        bool isSlot = field <= std::max(context.fieldCount + 1, savedFieldCount) ||
                      (field >= firstEngineSlot && field <= lastEngineSlot);
        if (!isSlot) context.fault(name, lineNo, static_cast<int>(at) + 1, "marker names field " + std::to_string(field) + ", which does not exist");
    }
}

void checkTemplate(CheckContext& context, const std::string& name) {
    auto file = context.sequential(name);
    if (!file) return;
    const auto& lines = file->lines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // rfind with position 0 matches only at the start of the line. Lines after END FILE are
        // not examined.
        if (lines[k].rfind("END FILE", 0) == 0) return;
        if (lines[k].rfind("END PAGE", 0) != 0) checkMarkers(context, name, static_cast<int>(k) + 1, lines[k]);
    }
    context.fault(name, static_cast<int>(lines.size()), 0, "no END FILE line: printing would read past the end");
}

}  // namespace

void checkPrinting(CheckContext& context) {
    auto control = context.sequential(context.named("PRINTCTL"));
    if (!control) return;
    auto count = control->nextItem();
    if (!count || !isDigits(count->text)) {
        context.fault(control->name(), 1, 0, "item 1 is the number of print choices");
        return;
    }
    // Cutting the item to four digits keeps std::stoi in range however long the item is.
    int choices = std::stoi(count->text.substr(0, 4));
    for (int k = 1; k <= choices; ++k) {
        if (!control->nextItem()) {
            context.fault(control->name(), control->currentLine(), 0, "menu text of choice " + std::to_string(k) + " is missing");
            return;
        }
        // Choice k goes with template PRINTk. Its menu text is read only to see that it is there;
        // the first missing one ends the check.
        checkTemplate(context, context.named("PRINT" + std::to_string(k)));
    }
}

}  // namespace tov::datatool
