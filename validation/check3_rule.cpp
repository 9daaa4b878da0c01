// Code 21: the three-digit code of field 69 is looked up in the flags of record 17 of
// CHECK3.QSV; without a code, none of fields 63-68 may be answered.
#include <string>

#include "validation/check_table_names.hpp"
#include "validation/check_table_reading.hpp"
#include "validation/code_lists.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kCodeMissing = 224;
constexpr int kFlaggedRefused = 225;
constexpr int kFlaggedRefusedOther = 226;
constexpr int kUnknownCode = 227;

// Both bounds are inclusive, and the first filled field ends the search.
bool anyAnswered(const Answers& answers, int first, int last) {
    for (int field = first; field <= last; ++field) {
        if (answers.filled(field)) return true;
    }
    return false;
}

}  // namespace

std::string check3Flags(console::RandomFile& check3) { return check3.read(checkTable::check3FlagRecord); }

// The code's position in the fixed list is also the position of its flag: "410" is the fourth
// code, so p is 4 and flags[3] decides.
Verdict check3Verdict(const Answers& answers, const FieldUnderCheck& f, std::string_view flags) {
    const int p = threeDigitCodePosition(answers[checkTable::check3CodeField]);
    // Position 0 means the code is not in the list; it has to leave here, because p - 1 would
    // otherwise index before the first flag.
    if (p == 0) return Verdict::fail(kUnknownCode, f.field);
    // A record too short to hold the flag yields a blank, which neither refusal below matches, so
    // the code is accepted.
    const char flag = static_cast<std::size_t>(p) <= flags.size() ? flags[p - 1] : ' ';
    if (flag == '0') return Verdict::fail(kFlaggedRefused, f.field);
    if (flag == '2') return Verdict::fail(kFlaggedRefusedOther, f.field);
    return Verdict::accept();
}

Verdict code21Check3Table(Engine& e, const FieldUnderCheck& f) {
    // An empty code field is settled from the answers alone, without opening the table.
    if (!e.answers.filled(checkTable::check3CodeField)) {
        return anyAnswered(e.answers, 63, 68) ? Verdict::fail(kCodeMissing, f.field) : Verdict::accept();
    }
    auto check3 = e.console.files().openRandom(checkTable::check3, checkTable::check3RecordLength);
    const std::string flags = check3Flags(check3);
    // The flags are already held in a string of their own, so the verdict needs no open file.
    check3.close();
    return check3Verdict(e.answers, f, flags);
}

}  // namespace tov
