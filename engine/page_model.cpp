/*
 * Answers which fields lie on a page and whether the page is skipped, and loads the current page's
 * definitions and screen lines. The loaders fill pageRecords on a page's first load and copy from
 * it into pageFieldDefs and pageScreenLines. fieldDef counts from the first field of currentPage,
 * so after currentPage changes the loaders must run before a definition is asked for.
 */
#include "engine/page_model.hpp"

#include "console/numbers.hpp"
#include "engine/field_definition.hpp"

namespace tov {

namespace {

bool pageInTable(const Engine& e, int page) { return page >= 1 && page <= e.pages.pageCount; }

}  // namespace

int pageFirstField(const Engine& e, int page) {
    return pageInTable(e, page) ? e.pages.firstField[static_cast<std::size_t>(page)] : 0;
}

int pageLastField(const Engine& e, int page) {
    return pageInTable(e, page) ? e.pages.lastField[static_cast<std::size_t>(page)] : 0;
}

void loadPageFieldDefs(Engine& e) {
    // With no file or no such page the list is emptied, so fieldDef answers with the blank
    // definition instead of one from the page before.
    if (!e.entryFile || !pageInTable(e, e.currentPage)) {
        e.pageFieldDefs.clear();
        return;
    }
    auto& read = e.pageRecords[static_cast<std::size_t>(e.currentPage)].fieldDefs;
    if (!read) {
        // The list is built apart and stored only when complete; if a read throws, the page still
        // counts as unread and the next load starts again.
        std::vector<FieldDefinition> definitions;
        // Field f is record f + 1, so field 1 is read from record 2.
        for (int f = pageFirstField(e, e.currentPage); f <= pageLastField(e, e.currentPage); ++f)
            definitions.push_back(parseFieldDefinition(e.entryFile->read(f + 1)));
        read = std::move(definitions);
    }
    e.pageFieldDefs = *read;
}

void loadPageScreenLines(Engine& e) {
    if (!e.screenFile || !pageInTable(e, e.currentPage)) {
        e.pageScreenLines.clear();
        return;
    }
    const auto page = static_cast<std::size_t>(e.currentPage);
    auto& read = e.pageRecords[page].screenLines;
    if (!read) {
        std::vector<std::string> lines;
        for (int l = e.pages.firstLine[page]; l <= e.pages.lastLine[page]; ++l)
            lines.push_back(e.screenFile->read(l + 1));
        read = std::move(lines);
    }
    e.pageScreenLines = *read;
}

const FieldDefinition& fieldDef(const Engine& e, int field) {
    static const FieldDefinition kNoDefinition = parseFieldDefinition(std::string(kEntryRecordLength, ' '));
    // On a page that starts at field 40, field 42 gives k = 2, and field 39 gives -1 and so the
    // blank definition.
    const long k = static_cast<long>(field) - pageFirstField(e, e.currentPage);
    if (k < 0 || k >= static_cast<long>(e.pageFieldDefs.size())) return kNoDefinition;
    return e.pageFieldDefs[static_cast<std::size_t>(k)];
}

bool isOnCurrentPage(const Engine& e, int field) {
    // The page test matters: outside the table both bounds are 0, and field 0 would otherwise
    // count as being on the page.
    return pageInTable(e, e.currentPage) && field >= pageFirstField(e, e.currentPage) &&
           field <= pageLastField(e, e.currentPage);
}

// A rule works only if it starts with 1. Its second character picks the case: 1 skips the page
// while the field is unanswered, 2 once it is answered. The last four characters give the field,
// so "120045" skips the page when field 45 is filled. A rule of two or three characters is read
// whole as the field number.
bool pageIsSkipped(const Engine& e, int page) {
    if (!pageInTable(e, page)) return false;
    const std::string& rule = e.pages.skip[static_cast<std::size_t>(page)];
    if (rule.size() < 2 || rule[0] != '1') return false;
    const std::string lastFour = rule.size() >= 4 ? rule.substr(rule.size() - 4) : rule;
    const bool answered = e.answers.filled(roundToInt(numericValue(lastFour)));
    return (rule[1] == '1' && !answered) || (rule[1] == '2' && answered);
}

int findPageOfField(const Engine& e, int field, int fallback) {
    for (int p = 1; p <= e.pages.pageCount; ++p) {
        if (field >= pageFirstField(e, p) && field <= pageLastField(e, p)) return p;
    }
    return fallback;
}

}  // namespace tov
