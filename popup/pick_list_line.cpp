#include "popup/pick_list_line.hpp"

namespace tov {

std::string pickListLineText(std::string_view record, const PickListIndex& index) {
    std::string text;
    const std::size_t last = index.shownColumns.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        text += index.columnText(record, index.shownColumns[i]);
        text += "  ";
    }
    const std::string lastColumn = index.columnText(record, index.shownColumns[last]);
    if (text.size() + lastColumn.size() >= kPickListLineLimit) {
        // Earlier columns may already have passed the limit: then nothing of this one fits.
        if (text.size() < kPickListLineLimit) text += lastColumn.substr(0, kPickListLineLimit - text.size());
    } else {
        text += lastColumn;
        text += "  ";
    }
    return text;
}

}  // namespace tov
