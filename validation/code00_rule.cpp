// Code 22: the answer is a code of CODE00.QSV. The answer is first padded with leading
// zeros to the field width, and keeps that padding whether or not the code is found.
#include <algorithm>
#include <string>

#include "validation/check_table_names.hpp"
#include "validation/check_table_reading.hpp"
#include "validation/field_rules.hpp"
#include "format/sorted_table_file.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {

Verdict code00Verdict(Answers& answers, const FieldUnderCheck& f, SortedTableFile& code00) {
    const int n = code00.entryCount();
    const std::string& answer = answers[f.field];
    const std::size_t width = static_cast<std::size_t>(std::max(f.width(), 0));
    if (answer.size() < width) answers.set(f.field, std::string(width - answer.size(), '0') + answer);

    const int found = code00.find(n, answers[f.field], checkTable::code00CodeWidth, probeLimit::code00);
    return found ? Verdict::accept() : Verdict::fail(193, f.field);
}

Verdict code22Code00Table(Engine& e, const FieldUnderCheck& f) {
    if (e.answers[f.field].empty()) return Verdict::accept();
    SortedTableFile table(
        e.console.files().openRandom(checkTable::code00, checkTable::code00RecordLength));
    const Verdict verdict = code00Verdict(e.answers, f, table);
    table.close();
    return verdict;
}

}  // namespace tov
