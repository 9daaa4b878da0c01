// Code 31: the matrix of CHECK2.QSV says which column (the first answered of fields
// 53-60) goes with which row (the first answered of fields 47-52). Reported on field 55.
#include <string>

#include "validation/check_table_names.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

constexpr int kRows = 6;
constexpr int kColumns = 8;
constexpr int kFieldBeforeRows = 46;      // row r belongs to field 46 + r
constexpr int kFieldBeforeColumns = 52;   // column k belongs to field 52 + k

// Rows are read until the one of the first answered row field; with none answered, the
// last row read (row 6) is kept.
std::string matrixRow(Engine& e) {
    auto reader = e.console.files().openForInput(checkTable::check2);
    std::string row;
    for (int r = 1; r <= kRows; ++r) {
        row = reader.listReadText();
        if (e.answers.filled(kFieldBeforeRows + r)) break;
    }
    reader.close();
    return row;
}

int matrixColumn(const Engine& e) {
    for (int k = 1; k <= kColumns; ++k) {
        if (e.answers.filled(kFieldBeforeColumns + k)) return k;
    }
    return 1;
}

}  // namespace

Verdict code31Check2Matrix(Engine& e, const FieldUnderCheck&) {
    const std::string row = matrixRow(e);
    const auto column = static_cast<std::size_t>(matrixColumn(e));
    const bool allowed = row.size() >= column && row[column - 1] == '1';
    return allowed ? Verdict::accept() : Verdict::fail(229, 55);
}

}  // namespace tov
