// Code 30: the code in field 32 must be in CHECK1.QSV, and the fields its entry names
// must be answered. Every failure is reported on field 54, whatever field carries the rule.
#include <string>

#include "console/numbers.hpp"
#include "engine/field_definition.hpp"
#include "validation/check_table_names.hpp"
#include "validation/field_rules.hpp"
#include "format/sorted_table_file.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {

namespace {

constexpr int kCodeField = 32;
constexpr int kReportedOn = 54;
constexpr int kCodeRefused = 228;
constexpr int kFirstFieldMissing = 241;
constexpr int kSecondFieldMissing = 242;

struct Check1Entry {
    std::string code;
    int fieldA = 0;   // positions 6-7
    int fieldB = 0;   // positions 8-9
    char digitC = '0';   // position 10: "0" for none, or field 1 to 9
};

Check1Entry parseEntry(const std::string& record) {
    Check1Entry entry;
    entry.code = recordColumns(record, 1, 5);
    entry.fieldA = recordNumber(record, 6, 7);
    entry.fieldB = recordNumber(record, 8, 9);
    entry.digitC = recordColumns(record, 10, 10)[0];
    return entry;
}

// The fixed combinations of code and answered field that need field 2, or field 2 or 3.
int combinationFault(const Engine& e, const std::string& code) {
    const auto& a = e.answers;
    const bool needsField2 = (code == "02021" && a.filled(56)) || (code == "05011" && a.filled(59)) ||
                             (code == "02061" && a.filled(55));
    if (needsField2 && !a.filled(2)) return kFirstFieldMissing;
    const bool needsField2Or3 = (code == "02021" && a.filled(58)) || (code == "02061" && a.filled(59));
    if (needsField2Or3 && !a.filled(2) && !a.filled(3)) return kSecondFieldMissing;
    return 0;
}

int entryFault(const Engine& e, const Check1Entry& entry) {
    if (!e.answers.filled(entry.fieldA) && !e.answers.filled(entry.fieldB)) return kCodeRefused;
    if (const int fault = combinationFault(e, entry.code)) return fault;
    if (entry.digitC != '0' && !e.answers.filled(roundToInt(numericValue(std::string(1, entry.digitC))))) {
        return kFirstFieldMissing;
    }
    return 0;
}

}  // namespace

Verdict code30Check1Table(Engine& e, const FieldUnderCheck&) {
    const std::string& code = e.answers[kCodeField];
    if (code.empty()) return Verdict::fail(kCodeRefused, kReportedOn);

    SortedTableFile table(
        e.console.files().openRandom(checkTable::check1, checkTable::check1RecordLength));
    const int found = table.find(table.entryCount(), code, checkTable::check1CodeWidth,
                                 probeLimit::check1);
    const std::string record = found ? table.entry(found) : std::string();
    table.close();
    if (!found) return Verdict::fail(kCodeRefused, kReportedOn);

    const int fault = entryFault(e, parseEntry(record));
    return fault ? Verdict::fail(fault, kReportedOn) : Verdict::accept();
}

}  // namespace tov
