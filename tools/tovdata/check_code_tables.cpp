// Code tables, the description fields that search them and the pick lists that show them.
#include <map>
#include <set>

#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "format/sorted_table_search.hpp"

namespace tov::datatool {

namespace {

// The entries of a code table (record 1 holds their count n) checked for order and reach.
void checkSortedTable(CheckContext& context, const RandomFile& table, int keyLength, int probeLimit) {
    int n = static_cast<int>(numericValue(table.record(1)));
    if (table.recordCount() < n + 1) {
        context.fault(table.name(), 1, 1, "record 1 says " + std::to_string(n) + " entries but the file holds " +
                                              std::to_string(table.recordCount() - 1));
        return;
    }
    // A probeLimit of 0 means reach does not matter, and only count and order are checked.
    if (probeLimit > 0 && n > reachableEntries(probeLimit))
        context.fault(table.name(), 1, 1, std::to_string(n) + " entries; a search of " + std::to_string(probeLimit) +
                                              " probes reaches at most " + std::to_string(reachableEntries(probeLimit)));
    auto key = [&](int entry) { return table.record(entry + 1).substr(0, keyLength); };
    // Compares neighbours and stops at the first pair out of order; equal keys count as out of
    // order too.
    for (int entry = 2; entry <= n; ++entry)
        if (key(entry) <= key(entry - 1)) {
            std::string reach;
            if (probeLimit > 0) {
                int unreachable = 0;
                // The comparison adds 1 for each key whose search does not return its own entry,
                // so the fault shows how much of the table is lost.
                for (int k = 1; k <= n; ++k) unreachable += searchSortedTable(key, n, key(k), probeLimit) != k;
                reach = " (" + std::to_string(unreachable) + " keys the search cannot reach)";
            }
            context.fault(table.name(), entry + 1, 1,
                          "entry '" + key(entry) + "' is not above the one before it: the table is not sorted" + reach);
            return;
        }
}

// Contents of a pick list's index file. The widths describe the columns of the matching data file,
// and shown and returned hold column numbers counted from 1. recordCount includes record 1 of the
// data file, so the list covers recordCount - 1 entries.
struct IndexFile {
    std::string title;
    int recordCount = 0;
    std::vector<int> widths, shown, returned;
    // The data file has no separators to allow for: widths 3, 30 and 4 make 37-byte records.
    int recordLength() const {
        int total = 0;
        for (int w : widths) total += w;
        return total;
    }
};

// Reads the items strictly in file order, since each count says how many items follow it. After
// the first missing or non-numeric item, complete turns false, nothing more is reported as
// expected, and the result is nullopt.
std::optional<IndexFile> readIndexFile(CheckContext& context, const std::string& name) {
    auto file = context.sequential(name);
    if (!file) return std::nullopt;
    IndexFile index;
    bool complete = true;
    auto number = [&](const std::string& what) {
        auto item = file->nextItem();
        if (!item || !isDigits(item->text)) {
            if (complete) context.fault(name, file->currentLine(), 0, "expected " + what);
            complete = false;
            return 0;
        }
        // Six digits at most keep stoi within the range of int.
        return std::stoi(item->text.substr(0, 6));
    };
    auto numbers = [&](int count, const std::string& what) {
        std::vector<int> values;
        // Testing complete here ends the list at the first bad item.
        for (int k = 0; k < count && complete; ++k) values.push_back(number(what));
        return values;
    };
    auto title = file->nextItem();
    index.title = title ? title->text : "";
    if (index.title.size() > 68) context.fault(name, 1, 0, "the title is longer than 68 characters");
    index.recordCount = number("recordCount");
    int columnCount = number("columnCount");
    // A count out of range is a fault but leaves complete true, so reading goes on with a bounded
    // number of items.
    if (complete && (columnCount < 1 || columnCount > 9)) context.fault(name, file->currentLine(), 0, "columnCount must be 1 to 9");
    index.widths = numbers(std::max(0, std::min(columnCount, 9)), "a column width");
    int shownCount = number("shownCount");
    if (complete && (shownCount < 1 || shownCount > 10)) context.fault(name, file->currentLine(), 0, "shownCount must be 1 to 10");
    index.shown = numbers(std::max(0, std::min(shownCount, 10)), "a shown column");
    int returnCount = number("returnCount");
    if (complete && returnCount > 10) context.fault(name, file->currentLine(), 0, "returnCount must be 0 to 10");
    index.returned = numbers(std::min(returnCount, 10), "a returned column");
    // The jump entries are read only to prove they are there; their values are dropped.
    numbers(36, "36 jump entries");
    if (!complete) return std::nullopt;
    // Column numbers can be judged only once the whole file was read, as columnCount is meaningful
    // only then.
    for (int column : index.shown)
        if (column < 1 || column > columnCount) context.fault(name, 0, 0, "shown column " + std::to_string(column) + " does not exist");
    for (int column : index.returned)
        if (column < 1 || column > columnCount) context.fault(name, 0, 0, "returned column " + std::to_string(column) + " does not exist");
    if (index.recordCount < 1) context.fault(name, 0, 0, "recordCount must be at least 1");
    return index;
}

// Checks the tables behind description fields and pick lists. Many fields can name the same table,
// so checked_ remembers what was done and each fault in a shared table is reported once.
class CodeTableChecks {
public:
    explicit CodeTableChecks(CheckContext& context) : context_(context) {}

    void descriptionField(int field) {
        std::string entry = context_.entry(field);
        int source = entryNumber(entry, 25, 3);
        std::string table = context_.named("CODE" + entry.substr(27, 2));
        // A source field that lies on no page gives page 0, which differs from the page of the
        // description field and is reported here too.
        if (context_.pageOf(source) != context_.pageOf(field)) {
            context_.fault(context_.named("ENTRY"), field + 1, 25, "field " + std::to_string(field) +
                                                                      ": the source field of a description field must be on its page");
            return;
        }
        // A record is the source field's value followed by the description: lengths 4 and 30 make
        // 34-byte records, with the first 4 characters as the key.
        int recordLength = entryNumber(context_.entry(source), 5, 2) + entryNumber(entry, 5, 2);
        // The length is part of the mark, because another pair of fields may read the same table
        // with a different record length, and that needs its own check.
        if (!checked_.insert(table + "/" + std::to_string(recordLength)).second) return;
        if (auto file = context_.random(table, recordLength))
            checkSortedTable(context_, *file, entryNumber(context_.entry(source), 5, 2), descriptionProbeLimit);
    }

    // Checks one index file against its data file. List code 121 reads CODE121I for the layout and
    // CODE12 for the entries, so several lists can share one data file.
    void pickList(const std::string& listCode, int field, int depth = 0) {
        std::string name = context_.named("CODE" + listCode + "I");
        // Lists may lead to each other. The set stops a list from being examined twice, and the
        // depth limit bounds a long chain.
        if (depth > 5 || !checked_.insert(name).second) return;
        auto index = readIndexFile(context_, name);
        if (!index) return;
        std::string dataName = context_.named("CODE" + listCode.substr(0, 2));
        auto data = context_.random(dataName, index->recordLength());
        if (!data) return;
        // With recordCount 21 the list shows 20 entries. A data file of 15 records is a fault; if
        // record 1 counts 25, five entries are merely hidden, which is a note; if it counts 18,
        // the list would run past the counted entries, which is a fault.
        if (data->recordCount() < index->recordCount)
            context_.fault(name, 2, 0, "recordCount " + std::to_string(index->recordCount) + " but " + dataName + " holds " +
                                           std::to_string(data->recordCount()) + " records of " + std::to_string(index->recordLength()));
        else if (const int entries = static_cast<int>(numericValue(data->record(1))); entries > index->recordCount - 1)
            context_.note(name, 2, 0, "recordCount " + std::to_string(index->recordCount) + ": the list shows " +
                                          std::to_string(index->recordCount - 1) + " of the " + std::to_string(entries) +
                                          " entries of " + dataName);
        else if (entries < index->recordCount - 1)
            context_.fault(name, 2, 0, "recordCount " + std::to_string(index->recordCount) + " does not fit " + dataName +
                                           ", whose record 1 counts " + data->record(1).substr(0, 6));
        // The mark names the data file, not the index, so order is checked once however many lists
        // share it. The key is the first column, and no probe limit applies.
        if (checked_.insert(dataName + "/sorted").second) checkSortedTable(context_, *data, index->widths[0], 0);
        if (field >= 94 && field <= 97 && index->returned.size() != 2)
            context_.fault(name, 0, 0, "field " + std::to_string(field) + " stores two values, but this list returns " +
                                           std::to_string(index->returned.size()));
        // Only fields 84 and 86 have their entries followed into further lists.
        if ((field == 84 || field == 86) && !index->returned.empty()) subLists(*index, *data, field, depth);
    }

private:
    // Follows entries whose first returned column holds an asterisk and a two-digit code, which
    // stand for another list instead of a value.
    void subLists(const IndexFile& index, const RandomFile& data, int field, int depth) {
        int start = 0;
        // Adds the widths before the returned column: with widths 3, 30 and 4 and column 3
        // returned, start is 33. The second bound covers a returned column that does not exist.
        for (int c = 1; c < index.returned[0] && c <= static_cast<int>(index.widths.size()); ++c) start += index.widths[c - 1];
        // Record 1 holds the count, so entries begin at record 2.
        for (int record = 2; record <= std::min(index.recordCount, data.recordCount()); ++record) {
            std::string value = data.record(record).substr(start);
            // A value of *12 leads to list code 121.
            if (value.size() >= 3 && value[0] == '*') pickList(value.substr(1, 2) + "1", field, depth + 1);
        }
    }

    CheckContext& context_;
    // Holds three kinds of mark: table name with record length, index file name, and data file
    // name with "/sorted".
    std::set<std::string> checked_;
};

}  // namespace

// One CodeTableChecks serves all fields, so its memory of finished tables spans the whole data
// set.
void checkCodeTables(CheckContext& context) {
    CodeTableChecks checks(context);
    for (int f = 1; f <= static_cast<int>(context.entries.size()); ++f) {
        std::string type = typeCode(context.entry(f));
        if (type == "06") checks.descriptionField(f);
        // The list code is the three characters in columns 25 to 27.
        if (type == "60") checks.pickList(context.entry(f).substr(24, 3), f);
    }
}

}  // namespace tov::datatool
