/*
 * Builds one line of text per page from the BROWSE file, has chooseFromList show them and moves
 * the engine to the page chosen. The lines are all read before the window opens, so drawing needs
 * no file access.
 */
#include "popup/page_directory.hpp"

#include "console/numbers.hpp"
#include "engine/page_model.hpp"
#include "popup/choose_from_list.hpp"

namespace tov {

namespace {
// The number takes three columns and the dots with their blanks eight, which leaves 41.
constexpr int kDirectoryLineWidth = 52;   // a description of up to 41 characters
constexpr int kDirectoryAnchorRow = 4;
}  // namespace

std::string directoryLine(int page, std::string_view description) {
    std::string line = page < 10 ? " " : "";
    line += numberText(page);
    line += " ...... ";
    line += description;
    // A longer description would carry the highlight past the window's frame.
    if (line.size() > static_cast<std::size_t>(kDirectoryLineWidth)) line.resize(kDirectoryLineWidth);
    return line;
}

std::vector<std::string> readDirectoryLines(console::SequentialReader& browse, int pageCount) {
    std::vector<std::string> lines;
    for (int page = 1; page <= pageCount; ++page) lines.push_back(directoryLine(page, browse.lineRead()));
    return lines;
}

Step showPageDirectory(Engine& e) {
    console::SequentialReader browse = e.console.files().openForInput("BROWSE." + e.fileExt);
    const std::vector<std::string> lines = readDirectoryLines(browse, e.pages.pageCount);

    const int chosen = chooseFromList(e, lines, kDirectoryLineWidth, e.pages.pageCount, kDirectoryAnchorRow,
                                      e.currentPage);
    // Esc and F1 both come back negative, so the page and field stay as they were.
    if (chosen > 0) {
        e.currentPage = chosen;
        // The field has to change with the page, or it would still be one of the page just left.
        e.currentField = pageFirstField(e, chosen);
    }
    browse.close();
    return Step::EnterPageAtLoad;
}

}  // namespace tov
