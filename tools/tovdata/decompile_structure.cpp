// INFO, STATS and ENTRY: the extension, the pages' ranges and the field definitions that every
// other source refers to; and info.txt.
#include <algorithm>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// Field f starts at byte f * 32 of ENTRY, so field 1 starts at byte 32 and record 0 is not a
// field.
constexpr int entryLength = 32;

bool isExtension(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// The extension of INFO, or else the one the field definitions were given.
std::string extensionOf(DecompileContext& context) {
    auto items = context.listItems("INFO");
    if (items.size() >= 2 && isExtension(items[1])) return items[1];
    context.note("INFO", 2, "holds no extension of 1 to 3 letters or digits");
    // Takes the first ENTRY file in the data set whose ending would itself be a valid extension.
    // DAT is used only when there is none.
    for (const auto& [name, bytes] : context.dataSet)
        if (name.size() > 6 && name.compare(0, 6, "ENTRY.") == 0 && isExtension(name.substr(6))) return name.substr(6);
    return "DAT";
}

// An item beyond the end of the list reads as 0, so callers need no length check of their own.
int itemNumber(const std::vector<std::string>& items, std::size_t k) {
    return k < items.size() ? numberIn(items[k]) : 0;
}

// Returns the item as text, so leading zeros survive. An item that is missing or not all digits is
// noted and becomes 0.
std::string numberItem(DecompileContext& context, const std::vector<std::string>& items, std::size_t k) {
    if (k < items.size() && isDigits(items[k])) return items[k];
    context.note("INFO", static_cast<int>(k) + 1, "item " + std::to_string(k + 1) + " is not a number of digits");
    return "0";
}

}  // namespace

void readExtension(DecompileContext& context) { context.ext = extensionOf(context); }

// Item 0 is the page count, item 1 is not used here, and each page then takes four items: first
// line, last line, first field, last field. Page 1 has items 2 to 5 and page 2 has items 6 to 9.
// If the list ends early, the pages read so far are kept.
void readPageTable(DecompileContext& context) {
    std::string name = context.named("STATS");
    auto items = context.listItems(name);
    int pageCount = std::clamp(itemNumber(items, 0), 0, maxPages);
    if (pageCount != itemNumber(items, 0)) context.note(name, 1, "pageCount is not 0 to 30");
    for (int p = 0; p < pageCount; ++p) {
        std::size_t at = 2 + 4 * static_cast<std::size_t>(p);
        if (at + 4 > items.size()) {
            context.note(name, p + 3, "the page table ends before page " + std::to_string(p + 1));
            break;
        }
        context.pages.push_back(
            {itemNumber(items, at), itemNumber(items, at + 1), itemNumber(items, at + 2), itemNumber(items, at + 3)});
    }
}

// Needs the pages that readPageTable stored. It collects the definitions page by page and then
// rewrites each page's field range to match what was collected.
void readFieldDefinitions(DecompileContext& context) {
    std::string name = context.named("ENTRY");
    std::string bytes = context.file(name).value_or("");
    int records = static_cast<int>(bytes.size() / entryLength);
    int next = 1;
    for (std::size_t p = 0; p < context.pages.size(); ++p) {
        PageRange& page = context.pages[p];
        // The last field is held to the definitions present, where records - 1 allows for record
        // 0, and to the most fields a page may have. This also keeps the substr below inside the
        // file.
        int first = std::max(page.firstField, 1),
            last = std::min({page.lastField, records - 1, first + maxFieldsPerPage - 1});
        if (first != next || last != page.lastField)
            context.note(context.named("STATS"), static_cast<int>(p) + 3,
                         "the fields of a page do not follow the previous page's, or the definitions end before them");
        for (int f = first; f <= last; ++f) {
            std::string entry = bytes.substr(static_cast<std::size_t>(f) * entryLength, entryLength);
            context.entries.push_back(fitted(entry, entryLength));
            context.promptsUsed.insert(numberIn(entry.substr(6, 3)));
            context.topicsUsed.insert(numberIn(entry.substr(29, 3)));
        }
        int count = std::max(0, last - first + 1);
        // Fields are renumbered without gaps, in step with context.entries. If page 1 has fields 1
        // to 10 and page 2 has 12 to 20, page 2 becomes 11 to 19. A page without usable fields
        // gets a last field one below its first.
        page = {page.firstLine, page.lastLine, next, next + count - 1};
        next += count;
    }
    context.fieldCount = next - 1;
}

void decompileInfo(DecompileContext& context, SourceTexts& sources) {
    auto items = context.listItems("INFO");
    std::string label = items.empty() ? "" : items[0];
    std::string text = "# The program diskette and its data-file extension.\n";
    text += "label       " + oneLine(context, label, "INFO", 1) + "\n";
    text += "extension   " + context.ext + "\n";
    text += "numbers     " + numberItem(context, items, 2) + " " + numberItem(context, items, 3) + "\n";
    int a = itemNumber(items, 4), b = itemNumber(items, 5);
    // A negative number is written as 0. One above fieldCount has already been lowered to the last
    // field by the std::min in the calls.
    auto reference = [&](int field) { return field >= 0 ? context.fieldReference(field) : std::string("0"); };
    text += "name-fields " + reference(std::min(a, context.fieldCount)) + " " +
            reference(std::min(b, context.fieldCount)) + "\n";
    sources["info.txt"] = text;
}

}  // namespace tov::datatool
