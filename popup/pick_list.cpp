/*
 * Runs one pick list from its files to a result code. The index is read first, since its column
 * widths give the record length the code data file is opened with and its contents shape the
 * window. The window routine then asks for each line through PickListEntries.
 */
#include "popup/pick_list.hpp"

#include "engine/display.hpp"
#include "popup/pick_list_entries.hpp"
#include "popup/pick_list_index.hpp"
#include "popup/pick_list_window.hpp"

namespace tov {

namespace {

void drawTitle(Engine& e, const std::string& title) {
    const int length = static_cast<int>(title.size());
    const std::string blanks(8, ' ');
    setColour(e, editLineColour);
    // A title of 20 characters starts its blanks at column 25 and its text at column 33.
    locate(e, 1, (80 - length) / 2 - 5);
    printLine(e, blanks + title + blanks);
}

}  // namespace

int runPickList(Engine& e, std::string_view listCode, std::vector<std::string>& results, int anchorRow) {
    const PickListIndex index = readPickListIndex(e.console.files(), pickListIndexName(listCode, e.fileExt));
    const ListWindow window = pickListWindow(index, anchorRow);
    drawTitle(e, index.title);

    PickListEntries entries(index, e.console.files().openRandom(codeDataName(listCode, e.fileExt), index.recordLength()));
    const ListOutcome outcome = runListWindow(e, window, [&](int entry) { return entries.lineText(entry); });

    int result = kPickListEscaped;
    if (outcome.ending == ListEnding::Help) {
        result = kPickListHelp;
    } else if (outcome.ending == ListEnding::Enter) {
        // An empty list has no entry to choose: it returns no values.
        const bool chosen = outcome.item >= 1;
        // Reads the chosen record again, so the data file must stay open until here.
        if (chosen) results = entries.returnedValues(outcome.item);
        result = chosen ? static_cast<int>(index.returnedColumns.size()) : 0;
    }
    entries.close();
    return result;
}

}  // namespace tov
