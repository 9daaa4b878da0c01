// MAPUNIV, INTRO, BROWSE and EXAMPLE.
#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// Expects commonSlotCount items, each a field number; 0 is accepted. A file that ends early gives
// one fault, not one for every slot left.
void checkMap(CheckContext& context) {
    auto file = context.sequential(context.named("MAPUNIV"));
    if (!file) return;
    for (int slot = 1; slot <= commonSlotCount; ++slot) {
        auto item = file->nextItem();
        if (!item) {
            context.fault(file->name(), file->currentLine(), 0, "holds " + std::to_string(slot - 1) + " numbers; the map needs 971");
            return;
        }
        // Kept as a double, so a long run of digits can be compared without overflowing an int.
        double field = numericValue(item->text);
        if (!isDigits(item->text) || field > commonSlotCount)
            context.fault(file->name(), item->line, 0, "slot " + std::to_string(slot) + ": '" + item->text + "' is not a field number 0-971");
    }
}

// The file holds the page count, then one line count per page, then the text of all pages in
// order. A bad count ends the check, because the lines after it could no longer be assigned to
// pages.
void checkIntro(CheckContext& context) {
    auto file = context.sequential(context.named("INTRO"));
    if (!file) return;
    auto count = file->nextItem();
    // A missing or non-numeric item becomes -1, so the range test below catches it as well.
    int pages = count && isDigits(count->text) ? std::stoi(count->text.substr(0, 3)) : -1;
    if (pages < 0 || pages > 6) {
        context.fault(file->name(), 1, 0, "introPageCount must be 0 to 6");
        return;
    }
    std::vector<int> lineCounts;
    for (int p = 1; p <= pages; ++p) {
        auto item = file->nextItem();
        int lines = item && isDigits(item->text) ? std::stoi(item->text.substr(0, 3)) : -1;
        if (lines < 0 || lines > 24) {
            context.fault(file->name(), file->currentLine() - 1, 0, "intro page " + std::to_string(p) + " must have 0 to 24 lines");
            return;
        }
        lineCounts.push_back(lines);
    }
    for (int p = 1; p <= pages; ++p) {
        // A page of 7 lines may use all 80 columns; from 8 lines on the limit is 79.
        std::size_t longest = lineCounts[p - 1] < 8 ? 80 : 79;
        for (int k = 1; k <= lineCounts[p - 1]; ++k) {
            // Taken before nextLine moves on, so a fault names the line just read.
            int lineNo = file->currentLine();
            auto line = file->nextLine();
            if (!line) {
                context.fault(file->name(), lineNo, 0, "ends before the lines of intro page " + std::to_string(p));
                return;
            }
            if (line->size() > longest)
                context.fault(file->name(), lineNo, static_cast<int>(longest) + 1,
                              "intro line longer than " + std::to_string(longest) + " characters");
        }
    }
}

// Only a shortage is a fault; extra lines pass.
void checkLineCount(CheckContext& context, const std::string& stem, int needed, const std::string& what) {
    auto file = context.sequential(context.named(stem));
    if (file && static_cast<int>(file->lines().size()) < needed)
        context.fault(file->name(), static_cast<int>(file->lines().size()), 0,
                      "holds " + std::to_string(file->lines().size()) + " lines; needs one per " + what + " (" +
                          std::to_string(needed) + ")");
}

}  // namespace

void checkMapAndViewers(CheckContext& context) {
    checkMap(context);
    checkIntro(context);
    // The counts come from the shared context, so this has to run after the checks that set them.
    checkLineCount(context, "BROWSE", context.pageCount, "page");
    checkLineCount(context, "EXAMPLE", context.fieldCount, "field");
}

}  // namespace tov::datatool
