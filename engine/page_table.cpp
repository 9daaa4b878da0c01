// STATS and SKIP: the page table, read once at start-up and checked against the capacities,
// so that no number of it can later index past a table.
#include "engine/page_table.hpp"

#include "console/numbers.hpp"
#include "engine/data_set_error.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

// Far more than 30 pages of 125 fields: a larger count is a damaged file.
constexpr int kMaxFieldCount = kMaxPages * kMaxFieldsOnPage;

// Does not return, so the code after a failed test can rely on the value being in range.
[[noreturn]] void refuse(const std::string& file, const std::string& fault) {
    throw DataSetError(file + ": " + fault);
}

// Accepts blanks around the number and one leading sign: " -12 " passes, while "-", "1.5" and an
// item of blanks do not. The check for blanks comes first because front() needs at least one
// character.
bool isWholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, last - first + 1);
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every item of the page table is a whole number: "1E30" would otherwise count as 1.
int readCount(console::SequentialReader& in, const std::string& file) {
    const std::string item = in.listReadText();
    if (!isWholeNumber(item)) refuse(file, "'" + item + "' is not a whole number");
    return roundToInt(numericValue(item));
}

// The items first to last: wider than an int, as the two ends may be any whole numbers.
long long itemsFromTo(int first, int last) { return static_cast<long long>(last) - first + 1; }

// Expects the four bounds of page p and the field count to be in the table already.
void checkPage(const PageTable& table, int p, const std::string& file) {
    const auto at = static_cast<std::size_t>(p);
    const std::string page = "page " + std::to_string(p);
    // An empty range is allowed: fields 10 to 9 count as 0 and pass, 10 to 8 count as -1 and are
    // refused.
    const long long fields = itemsFromTo(table.firstField[at], table.lastField[at]);
    const long long lines = itemsFromTo(table.firstLine[at], table.lastLine[at]);
    // With the first field at least 1 and the last no higher than fieldCount, a page's field
    // numbers stay within 1 to fieldCount. Screen lines have no such total to be held against,
    // only their order and number.
    if (table.firstField[at] < 1 || fields < 0 || table.lastField[at] > table.fieldCount)
        refuse(file, page + " has the fields " + std::to_string(table.firstField[at]) + " to " +
                         std::to_string(table.lastField[at]) + ", outside the application's " +
                         std::to_string(table.fieldCount) + " fields");
    if (fields > kMaxFieldsOnPage)
        refuse(file, page + " has " + std::to_string(fields) + " fields; at most " +
                         std::to_string(kMaxFieldsOnPage) + " fit on a page");
    if (table.firstLine[at] < 1 || lines < 0)
        refuse(file, page + " has the screen lines " + std::to_string(table.firstLine[at]) + " to " +
                         std::to_string(table.lastLine[at]));
    if (lines > kMaxLinesOnPage)
        refuse(file, page + " has " + std::to_string(lines) + " screen lines; at most " +
                         std::to_string(kMaxLinesOnPage) + " fit on a page");
}

}  // namespace

// Reads the items strictly in file order, so the order of the readCount calls is the file format.
PageTable readStats(console::SequentialReader& in, const std::string& file) {
    PageTable table;
    table.pageCount = readCount(in, file);
    table.fieldCount = readCount(in, file);
    // Must come before the loop, which uses each page number up to pageCount as an index into the
    // table.
    if (table.pageCount < 1 || table.pageCount > kMaxPages)
        refuse(file, "the page count is " + std::to_string(table.pageCount) + "; it must be 1 to " +
                         std::to_string(kMaxPages));
    // A count of 0 passes; checkPage then accepts only pages whose fields run from 1 to 0.
    if (table.fieldCount < 0 || table.fieldCount > kMaxFieldCount)
        refuse(file, "the field count " + std::to_string(table.fieldCount) + " makes no sense");
    for (int p = 1; p <= table.pageCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        table.firstLine[at] = readCount(in, file);
        table.lastLine[at] = readCount(in, file);
        table.firstField[at] = readCount(in, file);
        table.lastField[at] = readCount(in, file);
        // Each page is checked as soon as it is read, so the error names the first bad page in the
        // file.
        checkPage(table, p, file);
    }
    return table;
}

// Needs pageCount from readStats. The rules are stored as read; pageIsSkipped sorts out their form
// and treats one shorter than two characters as no rule.
void readSkipRules(console::SequentialReader& in, PageTable& table) {
    for (int p = 1; p <= table.pageCount; ++p) table.skip[static_cast<std::size_t>(p)] = in.listReadText();
}

void loadPageTable(Engine& e) {
    // Drops the old table first: if STATS cannot be opened or is refused, e.pages is left as a
    // default table, not as a half-read one.
    e.pages = PageTable{};
    const std::string stats = "STATS." + e.fileExt;
    console::SequentialReader statsFile = e.console.files().openForInput(stats);
    e.pages = readStats(statsFile, stats);
    statsFile.close();
    console::SequentialReader skipFile = e.console.files().openForInput("SKIP." + e.fileExt);
    readSkipRules(skipFile, e.pages);
    skipFile.close();
    // Follows readStats because it needs the checked field count; for 250 fields it passes 251.
    e.answers.reserveThrough(e.pages.fieldCount + 1);
}

}  // namespace tov
