#include "popup/pick_list.hpp"

#include "engine/display.hpp"
#include "popup/list_window.hpp"
#include "popup/pick_list_index.hpp"
#include "popup/pick_list_line.hpp"

namespace tov {

namespace {

// The width of a list line without the window's margins: each shown column and its blanks.
int contentWidth(const PickListIndex& index) {
    return 2 * static_cast<int>(index.shownColumns.size()) + index.shownWidth();
}

void drawTitle(Engine& e, const std::string& title) {
    const int length = static_cast<int>(title.size());
    const std::string blanks(8, ' ');
    setColour(e, editLineColour);
    locate(e, 1, (80 - length) / 2 - 5);
    printLine(e, blanks + title + blanks);
}

// The code data file: "CODE" + the list code's first two characters.
std::string codeDataName(std::string_view listCode, std::string_view fileExt) {
    return "CODE" + std::string(listCode.substr(0, 2)) + "." + std::string(fileExt);
}

std::vector<std::string> returnedValues(const PickListIndex& index, std::string_view chosen) {
    std::vector<std::string> values;
    for (int column : index.returnedColumns) values.push_back(index.columnText(chosen, column));
    return values;
}

ListWindow pickListWindow(const PickListIndex& index, int anchorRow) {
    ListWindow window;
    window.geometry = placeWindow(kPickListAnchor, anchorRow, contentWidth(index), index.entryCount);
    window.shape = {index.entryCount, window.geometry.height, ClampOrder::LowerBoundsFirst};
    window.jumps = index.jumps;
    window.keyWait = KeyWait::UntilKey;
    return window;
}

}  // namespace

int runPickList(Engine& e, std::string_view listCode, std::vector<std::string>& results, int anchorRow) {
    const PickListIndex index = readPickListIndex(e.console.files(), pickListIndexName(listCode, e.fileExt));
    const ListWindow window = pickListWindow(index, anchorRow);
    drawTitle(e, index.title);

    console::RandomFile data = e.console.files().openRandom(codeDataName(listCode, e.fileExt), index.recordLength());
    // Entry n is record n + 1: record 1 holds the count of entries.
    const auto record = [&](int entry) { return data.read(entry + 1); };
    const ListOutcome outcome =
        runListWindow(e, window, [&](int entry) { return pickListLineText(record(entry), index); });

    int result = kPickListEscaped;
    if (outcome.ending == ListEnding::Help) {
        result = kPickListHelp;
    } else if (outcome.ending == ListEnding::Enter) {
        // An empty list has no entry to choose: it returns no values.
        const bool chosen = outcome.item >= 1;
        if (chosen) results = returnedValues(index, record(outcome.item));
        result = chosen ? static_cast<int>(index.returnedColumns.size()) : 0;
    }
    data.close();
    return result;
}

}  // namespace tov
