// Code 21: the three-digit code of field 69 is looked up in the flags of record 17 of
// CHECK3.QSV; without a code, none of fields 63-68 may be answered.
#include <string>

#include "validation/check_table_names.hpp"
#include "validation/code_lists.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kCodeField = 69;
constexpr int kCodeMissing = 224;
constexpr int kFlaggedRefused = 225;
constexpr int kFlaggedRefusedOther = 226;
constexpr int kUnknownCode = 227;

bool anyAnswered(const Engine& e, int first, int last) {
    for (int field = first; field <= last; ++field) {
        if (e.answers.filled(field)) return true;
    }
    return false;
}

std::string flagRecord(Engine& e) {
    auto file = e.console.files().openRandom(checkTable::check3, checkTable::check3RecordLength);
    std::string flags = file.read(checkTable::check3FlagRecord);
    file.close();
    return flags;
}

}  // namespace

Verdict code21Check3Table(Engine& e, const FieldUnderCheck& f) {
    if (!e.answers.filled(kCodeField)) {
        return anyAnswered(e, 63, 68) ? Verdict::fail(kCodeMissing, f.field) : Verdict::accept();
    }
    const std::string flags = flagRecord(e);
    const int p = threeDigitCodePosition(e.answers[kCodeField]);
    if (p == 0) return Verdict::fail(kUnknownCode, f.field);
    const char flag = static_cast<std::size_t>(p) <= flags.size() ? flags[p - 1] : ' ';
    if (flag == '0') return Verdict::fail(kFlaggedRefused, f.field);
    if (flag == '2') return Verdict::fail(kFlaggedRefusedOther, f.field);
    return Verdict::accept();
}

}  // namespace tov
