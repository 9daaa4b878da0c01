// INFO, STATS and SKIP: the configuration and the page table.
#include "storage/file_names.hpp"
#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// Reads the next list item as a whole number; reports a missing or non-numeric item.
std::optional<int> nextNumber(SequentialFile& file, CheckContext& context, const std::string& what) {
    auto item = file.nextItem();
    if (!item) {
        context.fault(file.name(), file.currentLine(), 0, "ends before " + what);
        return std::nullopt;
    }
    std::string text = item->text;
    // The minus is dropped for the digit test only. The value comes from the full item, sign
    // included, so negative numbers get through to the range tests of the callers.
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    if (!isDigits(text)) {
        context.fault(file.name(), item->line, 0, what + " is not a number: '" + item->text + "'");
        return std::nullopt;
    }
    return static_cast<int>(numericValue(item->text));
}

// Carries the next free screen line and field from page to page, so a gap and an overlap both show
// up as a start other than the expected one. It needs pageCount entries in context.pages, which
// checkPageTable has filled before the call.
void checkPageRanges(CheckContext& context) {
    const std::string name = context.named("STATS");
    int expectedLine = 1, expectedField = 1;
    for (int p = 1; p <= context.pageCount; ++p) {
        const PageRange& page = context.pages[p - 1];
        int line = p + 2;
        std::string where = "page " + std::to_string(p) + ": ";
        if (page.firstLine != expectedLine)
            context.fault(name, line, 0, where + "screen lines start at " + std::to_string(page.firstLine) +
                                             ", expected " + std::to_string(expectedLine) + " (gap or overlap)");
        if (page.firstField != expectedField)
            context.fault(name, line, 0, where + "fields start at " + std::to_string(page.firstField) + ", expected " +
                                             std::to_string(expectedField) + " (gap or overlap)");
        // Both ends are inclusive: 21 to 40 is 20 lines, and 21 to 20 is 0 lines, which is
        // allowed. A page needs at least one field, though.
        int lines = page.lastLine - page.firstLine + 1, fields = page.lastField - page.firstField + 1;
        if (lines < 0 || lines > maxLinesPerPage)
            context.fault(name, line, 0, where + std::to_string(lines) + " screen lines; a page has 0 to 90");
        if (fields < 1 || fields > maxFieldsPerPage)
            context.fault(name, line, 0, where + std::to_string(fields) + " fields; a page has 1 to 125");
        // The next page is measured from this page's own end, not from the expected one, so a
        // single gap is reported once and not again for the pages after it.
        expectedLine = page.lastLine + 1;
        expectedField = page.lastField + 1;
    }
    if (context.pageCount > 0 && context.pages.back().lastField != context.fieldCount)
        context.fault(name, context.pageCount + 2, 0,
                      "the last page ends at field " + std::to_string(context.pages.back().lastField) +
                          " but fieldCount is " + std::to_string(context.fieldCount));
}

// "11..." skips its page until the field it names is answered: at start-up, with no answers yet.
bool skipsWhileUnanswered(const std::string& rule) { return rule.size() >= 2 && rule[0] == '1' && rule[1] == '1'; }

void checkSkipRules(CheckContext& context) {
    auto file = context.sequential(context.named("SKIP"));
    if (!file) return;
    bool everyPageSkipped = true;
    for (int p = 1; p <= context.pageCount; ++p) {
        auto item = file->nextItem();
        if (!item) {
            context.fault(file->name(), file->currentLine(), 0, "no skip item for page " + std::to_string(p));
            return;
        }
        const std::string& rule = item->text;
        // Has to come before the continue below: a rule of another kind, or one that is too short,
        // must also clear the flag.
        if (!skipsWhileUnanswered(rule)) everyPageSkipped = false;
        if (rule.size() < 2 || rule[0] != '1' || (rule[1] != '1' && rule[1] != '2')) continue;
        // The field number is the last four characters: "110012" gives 0012, field 12. In a rule
        // of fewer than six characters those four would overlap the two leading ones, so it counts
        // as naming no field.
        int field = rule.size() >= 4 ? static_cast<int>(numericValue(rule.substr(rule.size() - 4))) : 0;
        if (rule.size() < 6 || field < 1 || field > context.fieldCount)
            context.fault(file->name(), item->line, 0,
                          "the skip rule of page " + std::to_string(p) + " names no field ('" + rule + "')");
    }
    if (everyPageSkipped)
        context.fault(file->name(), 0, 0, "every page is skipped while its field is unanswered: tovzru95 refuses to start");
}

}  // namespace

void checkInfo(CheckContext& context) {
    auto file = context.sequential("INFO");
    if (!file) return;
    auto label = file->nextItem();
    auto ext = file->nextItem();
    if (!label || !ext || ext->text.empty()) {
        context.fault("INFO", file->currentLine(), 0, "INFO holds the label and the extension first");
        return;
    }
    if (!isPlainDosExtension(ext->text)) {
        context.fault("INFO", ext->line, 0, "the extension '" + ext->text + "' is not a DOS extension (1 to 3 letters or digits)");
        return;
    }
    context.ext = ext->text;
    // These two values are not kept, but the reads must stay: they move the reader on to
    // nameFieldA.
    nextNumber(*file, context, "the first number");
    nextNumber(*file, context, "the second number");
    // A missing or bad number becomes 0, which is below the first field, so checkPageTable reports
    // the name field too. For that, checkInfo has to run first.
    context.nameFieldA = nextNumber(*file, context, "nameFieldA").value_or(0);
    context.nameFieldB = nextNumber(*file, context, "nameFieldB").value_or(0);
}

void checkPageTable(CheckContext& context) {
    auto file = context.sequential(context.named("STATS"));
    if (!file) return;
    auto pageCount = nextNumber(*file, context, "pageCount");
    auto fieldCount = nextNumber(*file, context, "fieldCount");
    if (!pageCount || !fieldCount) return;
    if (*pageCount < 1 || *pageCount > maxPages) {
        context.fault(file->name(), 1, 0, "pageCount " + std::to_string(*pageCount) + "; the engine holds 1 to 30");
        return;
    }
    context.pageCount = *pageCount;
    context.fieldCount = *fieldCount;
    for (int p = 1; p <= *pageCount; ++p) {
        std::string what = "the ranges of page " + std::to_string(p);
        // Separate declarators are evaluated from left to right, so the numbers are taken in file
        // order; as arguments of one call their order would not be fixed.
        auto a = nextNumber(*file, context, what), b = nextNumber(*file, context, what),
             c = nextNumber(*file, context, what), d = nextNumber(*file, context, what);
        if (!a || !b || !c || !d) return;
        context.pages.push_back({*a, *b, *c, *d});
    }
    // Set once each page has given its four numbers and before the ranges are judged: it says that
    // the table is complete, not that it is right. After an early return, pageCount and fieldCount
    // may be set without it.
    context.pageTableRead = true;
    checkPageRanges(context);
    checkSkipRules(context);
    for (int nameField : {context.nameFieldA, context.nameFieldB})
        if (nameField < 1 || nameField > context.fieldCount)
            context.fault("INFO", 0, 0, "name field " + std::to_string(nameField) + " is not a field");
}

}  // namespace tov::datatool
