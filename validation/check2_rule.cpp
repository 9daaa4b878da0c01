// Code 31: the matrix of CHECK2.QSV says which column (the first answered of fields
// 53-60) goes with which row (the first answered of fields 47-52). Reported on field 55.
#include <string>

#include "validation/check_table_names.hpp"
#include "validation/check_table_reading.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kColumns = 8;
constexpr int kFieldBeforeColumns = 52;   // column k belongs to field 52 + k

// Rows are read until the one of the first answered row field; with none answered, the
// last row read (row 6) is kept.
std::string matrixRow(const Answers& answers, console::SequentialReader& check2) {
    std::string row;
    for (int r = 0; r < checkTable::check2Rows; ++r) {
        row = check2.listReadText();
        if (answers.filled(checkTable::check2FirstRowField + r)) break;
    }
    return row;
}

int matrixColumn(const Answers& answers) {
    for (int k = 1; k <= kColumns; ++k) {
        if (answers.filled(kFieldBeforeColumns + k)) return k;
    }
    return 1;
}

}  // namespace

Verdict check2Verdict(const Answers& answers, console::SequentialReader& check2) {
    const std::string row = matrixRow(answers, check2);
    const auto column = static_cast<std::size_t>(matrixColumn(answers));
    const bool allowed = row.size() >= column && row[column - 1] == '1';
    return allowed ? Verdict::accept() : Verdict::fail(229, 55);
}

Verdict code31Check2Matrix(Engine& e, const FieldUnderCheck&) {
    auto reader = e.console.files().openForInput(checkTable::check2);
    const Verdict verdict = check2Verdict(e.answers, reader);
    reader.close();
    return verdict;
}

}  // namespace tov
