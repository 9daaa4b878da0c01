// ENTRY and SCREEN: every field and every screen line of every page.
#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// Columns a field occupies on its row, both ends included and with its brackets counted.
struct FieldSpan {
    int field, row, first, last;
};

// Checks that a field and its brackets fit on the page.
void checkFieldPlace(CheckContext& context, const std::string& file, int field, const std::string& entry) {
    // Record 1 is not a field, so field f is found in record f + 1, and faults name that record.
    int record = field + 1;
    int row = entryNumber(entry, 1, 2), column = entryNumber(entry, 3, 2), length = entryNumber(entry, 5, 2);
    std::string what = "field " + std::to_string(field);
    if (row < 4 || row > 25) context.fault(file, record, 1, what + " is on row " + std::to_string(row) + ", off the page (rows 4-25)");
    if (length < 1) context.fault(file, record, 5, what + " has length " + std::to_string(length));
    // The opening bracket stands at column and the closing one at column + length + 1. From column
    // 70 a length of 9 ends at 80 and fits; a length of 10 ends at 81 and is a fault.
    if (column < 1 || column + length + 1 > 80)
        context.fault(file, record, 3, what + " runs off the screen: brackets at columns " + std::to_string(column) +
                                           " to " + std::to_string(column + length + 1));
}

void checkFieldTargets(CheckContext& context, const std::string& file, int field, const std::string& entry,
                       const PageRange& page) {
    int record = field + 1, onPage = page.lastField - page.firstField + 1;
    std::string what = "field " + std::to_string(field);
    // Up and down targets count within the page, while a jump target counts through the whole
    // application. On a page with fields 21 to 35, up and down may be at most 15. A target of 0
    // passes for up and down.
    int up = entryNumber(entry, 10, 4), down = entryNumber(entry, 14, 4), jump = entryNumber(entry, 18, 4);
    if (up > onPage) context.fault(file, record, 10, what + ": up target " + std::to_string(up) + " is beyond its page's " + std::to_string(onPage) + " fields");
    if (down > onPage) context.fault(file, record, 14, what + ": down target " + std::to_string(down) + " is beyond its page's " + std::to_string(onPage) + " fields");
    char rule = entry[21];
    bool jumps = rule == '1' || rule == '2' || rule == '8';
    // Rules 1, 2 and 8 need a jump target of at least 1. Under other rules 0 is accepted, but a
    // number above fieldCount is a fault under any rule.
    if ((jumps && jump < 1) || jump > context.fieldCount)
        context.fault(file, record, 18, what + ": jump target " + std::to_string(jump) + " is outside the application");
    if (!isDigits(typeCode(entry))) context.fault(file, record, 23, what + ": type code is not two digits");
}

// Compares every pair on the page once. The ends are inclusive, so spans 10-20 and 20-25 on one
// row overlap at column 20. The fault is laid to the later field of the pair.
void checkOverlaps(CheckContext& context, const std::string& file, std::vector<FieldSpan>& spans) {
    for (std::size_t a = 0; a < spans.size(); ++a)
        for (std::size_t b = a + 1; b < spans.size(); ++b)
            if (spans[a].row == spans[b].row && spans[a].first <= spans[b].last && spans[b].first <= spans[a].last)
                context.fault(file, spans[b].field + 1, 3,
                              "field " + std::to_string(spans[b].field) + " overlaps field " + std::to_string(spans[a].field));
}

void checkEntryFile(CheckContext& context) {
    auto file = context.random(context.named("ENTRY"), 32);
    if (!file) return;
    if (file->recordCount() < context.fieldCount + 1)
        context.fault(file->name(), 0, 0, "holds " + std::to_string(file->recordCount() - 1) + " field records, fieldCount is " +
                                              std::to_string(context.fieldCount));
    // Must be filled before the page loop, which reads definitions through context.entry, and
    // later checks use it too. With a short file it holds fewer than fieldCount entries.
    for (int f = 1; f <= context.fieldCount && f + 1 <= file->recordCount(); ++f)
        context.entries.push_back(file->record(f + 1));
    for (const PageRange& page : context.pages) {
        std::vector<FieldSpan> spans;
        for (int f = page.firstField; f <= page.lastField; ++f) {
            std::string entry = context.entry(f);
            // Fields beyond the end of the file are already covered by the fault on the record
            // count.
            if (entry.empty()) continue;
            checkFieldPlace(context, file->name(), f, entry);
            checkFieldTargets(context, file->name(), f, entry, page);
            int column = entryNumber(entry, 3, 2);
            spans.push_back({f, entryNumber(entry, 1, 2), column, column + entryNumber(entry, 5, 2) + 1});
        }
        checkOverlaps(context, file->name(), spans);
    }
}

void checkScreenFile(CheckContext& context) {
    auto file = context.random(context.named("SCREEN"), 87);
    if (!file || context.pages.empty()) return;
    // The last page's final line serves as the number of screen lines, which relies on the pages
    // being in ascending order.
    int lastLine = context.pages.back().lastLine;
    if (file->recordCount() < lastLine + 1)
        context.fault(file->name(), 0, 0, "holds " + std::to_string(file->recordCount() - 1) + " screen lines, STATS needs " +
                                              std::to_string(lastLine));
    for (int l = 1; l <= lastLine && l + 1 <= file->recordCount(); ++l) {
        std::string record = file->record(l + 1);
        // Row, column and length are two digits each, from column 81 on.
        int row = entryNumber(record, 81, 2), column = entryNumber(record, 83, 2), length = entryNumber(record, 85, 2);
        std::string what = "screen line " + std::to_string(l);
        if (row < 4 || row > 25) context.fault(file->name(), l + 1, 81, what + " is on row " + std::to_string(row) + ", off the page");
        if (length > 79) context.fault(file->name(), l + 1, 85, what + " has length " + std::to_string(length) + "; at most 79");
        // The length is capped at 79 so that an overlong line is not reported twice: column 1 with
        // length 85 counts as ending at 79 and gives only the length fault. From column 2, length
        // 79 ends at 80 and still fits.
        if (column < 1 || column + std::min(length, 79) - 1 > 80)
            context.fault(file->name(), l + 1, 83, what + " runs off the screen from column " + std::to_string(column));
    }
}

}  // namespace

// Without the page table neither the field ranges nor the line ranges are known. The entries then
// stay empty, and later checks that loop over them find no fields.
void checkDefinitions(CheckContext& context) {
    if (!context.pageTableRead) return;
    checkEntryFile(context);
    checkScreenFile(context);
}

}  // namespace tov::datatool
