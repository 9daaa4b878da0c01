// Code 30: the code in field 32 must be in CHECK1.QSV, and the fields its entry names
// must be answered. Every failure is reported on field 54, whatever field carries the rule.
#include <string>

#include "console/numbers.hpp"
#include "engine/field_definition.hpp"
#include "validation/check_table_names.hpp"
#include "validation/check_table_reading.hpp"
#include "validation/field_rules.hpp"
#include "format/sorted_table_file.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {

namespace {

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
int combinationFault(const Answers& a, const std::string& code) {
    const bool needsField2 = (code == "02021" && a.filled(56)) || (code == "05011" && a.filled(59)) ||
                             (code == "02061" && a.filled(55));
    if (needsField2 && !a.filled(2)) return kFirstFieldMissing;
    const bool needsField2Or3 = (code == "02021" && a.filled(58)) || (code == "02061" && a.filled(59));
    if (needsField2Or3 && !a.filled(2) && !a.filled(3)) return kSecondFieldMissing;
    return 0;
}

int entryFault(const Answers& answers, const Check1Entry& entry) {
    if (!answers.filled(entry.fieldA) && !answers.filled(entry.fieldB)) return kCodeRefused;
    if (const int fault = combinationFault(answers, entry.code)) return fault;
    if (entry.digitC != '0' && !answers.filled(roundToInt(numericValue(std::string(1, entry.digitC))))) {
        return kFirstFieldMissing;
    }
    return 0;
}

}  // namespace

Verdict check1Verdict(const Answers& answers, SortedTableFile& check1) {
    const std::string& code = answers[checkTable::check1CodeField];
    const int found = check1.find(check1.entryCount(), code, checkTable::check1CodeWidth, probeLimit::check1);
    if (!found) return Verdict::fail(kCodeRefused, kReportedOn);
    const int fault = entryFault(answers, parseEntry(check1.entry(found)));
    return fault ? Verdict::fail(fault, kReportedOn) : Verdict::accept();
}

Verdict code30Check1Table(Engine& e, const FieldUnderCheck&) {
    if (e.answers[checkTable::check1CodeField].empty()) return Verdict::fail(kCodeRefused, kReportedOn);
    SortedTableFile table(
        e.console.files().openRandom(checkTable::check1, checkTable::check1RecordLength));
    const Verdict verdict = check1Verdict(e.answers, table);
    table.close();
    return verdict;
}

}  // namespace tov
