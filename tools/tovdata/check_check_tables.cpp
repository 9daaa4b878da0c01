// CHECK1.QSV, CHECK2.QSV, CHECK3.QSV and CODE00.QSV, needed by the fields whose rules read them.
#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "format/sorted_table_search.hpp"

namespace tov::datatool {

namespace {

bool anyFieldOfType(const CheckContext& context, const std::string& type) {
    for (const auto& entry : context.entries)
        if (typeCode(entry) == type) return true;
    return false;
}

// Record 1 holds n; entries 2..n+1 sorted by their first `keyLength` characters, all reachable.
void checkSearchedTable(CheckContext& context, const RandomFile& file, int keyLength) {
    // The entry count n excludes record 1 itself, so a table of 20 entries needs 21 records.
    int n = static_cast<int>(numericValue(file.record(1)));
    if (file.recordCount() < n + 1) {
        context.fault(file.name(), 1, 1, "record 1 says " + std::to_string(n) + " entries but the file holds " +
                                             std::to_string(file.recordCount() - 1));
        return;
    }
    auto key = [&](int entry) { return file.record(entry + 1).substr(0, keyLength); };
    // Looks every key up with the shared table search and expects its own entry number back. Two
    // equal keys fail as well, because the search gives one answer for both. The first failure
    // ends the loop, so an unsorted table yields one fault.
    for (int entry = 1; entry <= n; ++entry)
        if (searchSortedTable(key, n, key(entry), checkTableProbeLimit) != entry) {
            context.fault(file.name(), entry + 1, 1, "the search of 9 probes cannot reach '" + key(entry) +
                                                         "' (table not sorted, or more than 511 entries)");
            return;
        }
}

void checkCheck1Fields(CheckContext& context, const RandomFile& file) {
    int n = static_cast<int>(numericValue(file.record(1)));
    // The second bound stays within the file when n is too large; checkSearchedTable has already
    // reported that.
    for (int entry = 1; entry <= n && entry + 1 <= file.recordCount(); ++entry) {
        std::string record = file.record(entry + 1);
        // A and B are at offsets 5 to 8 and C is at offset 9, right after the five-character key.
        // Column 6 in the message is offset 5 counted from 1.
        if (!isDigits(record.substr(5, 4)) || record[9] < '0' || record[9] > '9')
            context.fault(file.name(), entry + 1, 6, "fields A and B are two digits each and C one digit");
    }
}

void checkCheck2(CheckContext& context) {
    auto file = context.sequential("CHECK2.QSV");
    if (!file) return;
    for (int row = 1; row <= 6; ++row) {
        auto item = file->nextItem();
        if (!item) {
            context.fault(file->name(), file->currentLine(), 0, "the matrix has six rows; row " + std::to_string(row) + " is missing");
            return;
        }
        // The column reported is the first missing one: a row of five characters gives column 6.
        if (item->text.size() < 8)
            context.fault(file->name(), item->line, static_cast<int>(item->text.size()) + 1, "a matrix row has eight characters");
    }
}

}  // namespace

// The third argument to random makes an absent file a fault only if some field's type needs it. A
// file that is present gets checked either way.
void checkCheckTables(CheckContext& context) {
    if (auto file = context.random("CODE00.QSV", 42, anyFieldOfType(context, "22"))) checkSearchedTable(context, *file, 7);
    if (auto file = context.random("CHECK1.QSV", 10, anyFieldOfType(context, "30"))) {
        checkSearchedTable(context, *file, 5);
        checkCheck1Fields(context, *file);
    }
    // The second probe is not required, so it records nothing when the file is absent. checkCheck2
    // opens the file again as required, which reports it missing if a field of type 31 exists.
    if (anyFieldOfType(context, "31") || context.sequential("CHECK2.QSV", false)) checkCheck2(context);
    if (auto file = context.random("CHECK3.QSV", 24, anyFieldOfType(context, "21")))
        if (file->recordCount() < 17) context.fault(file->name(), 0, 0, "the rule reads record 17; the file holds " +
                                                                          std::to_string(file->recordCount()));
}

}  // namespace tov::datatool
