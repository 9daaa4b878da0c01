/*
 * Holds the definition files against the page table, and the skip rules against the answers,
 * throwing at the first mismatch and changing nothing.
 */
#include "program/data_set_checks.hpp"

#include <algorithm>
#include <array>

#include "engine/data_set_error.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

void requireRecords(const console::RandomFile& file, const std::string& name, int lastNamed) {
    // Item n sits in record n + 1: a last field of 120 needs 121 records, and extra records are
    // accepted.
    const long needed = lastNamed + 1L;
    if (file.recordCount() < needed)
        throw DataSetError(name + ": " + std::to_string(file.recordCount()) + " records; the page table names " +
                           std::to_string(needed));
}

int lastOf(const std::array<int, kMaxPages + 1>& items, int pageCount) {
    int last = 0;
    // Takes the largest over the pages in use, whatever their order; slot 0 is not read.
    for (int p = 1; p <= pageCount; ++p) last = std::max(last, items[static_cast<std::size_t>(p)]);
    return last;
}

}  // namespace

void requireFieldRecords(const console::RandomFile& entry, const std::string& name, const PageTable& pages) {
    requireRecords(entry, name, lastOf(pages.lastField, pages.pageCount));
}

void requireLineRecords(const console::RandomFile& screen, const std::string& name, const PageTable& pages) {
    requireRecords(screen, name, lastOf(pages.lastLine, pages.pageCount));
}

void requireAPageShown(const Engine& e) {
    // One page left to show is enough.
    for (int p = 1; p <= e.pages.pageCount; ++p)
        if (!pageIsSkipped(e, p)) return;
    throw DataSetError("SKIP." + e.fileExt + ": every page is skipped");
}

}  // namespace tov
