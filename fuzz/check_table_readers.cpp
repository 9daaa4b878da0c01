#include "fuzz/check_table_readers.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "format/sorted_table_file.hpp"
#include "validation/check_table_names.hpp"
#include "validation/check_table_reading.hpp"
#include "validation/code_lists.hpp"
#include "validation/field_rules.hpp"

namespace tov::fuzzing {

namespace {

constexpr std::size_t kCodedRecords = 8;      // the records whose codes are looked up
constexpr std::size_t kEntriesPerSeed = 32;
constexpr std::size_t kThreeDigits = 3;       // the width of a code of threeDigitCodes

// The filled application as the check pass sees it, and the fields that carry the table's rule.
struct Checked {
    Answers filled;
    Answers answers;   // the filled ones, but for the codes an input puts in for its look-ups
    std::vector<FieldUnderCheck> fields;
};

// The answers an input changes, given their filled values back when it is done, whatever happens.
class ChangedAnswers {
public:
    explicit ChangedAnswers(Checked& app) : app_(app) {}
    ~ChangedAnswers() {
        for (int slot : changed_) app_.answers.set(slot, app_.filled[slot]);
    }
    ChangedAnswers(const ChangedAnswers&) = delete;
    ChangedAnswers& operator=(const ChangedAnswers&) = delete;

    // The answers, for a reader that may change the answer of `slot`.
    Answers& changing(int slot) {
        if (std::find(changed_.begin(), changed_.end(), slot) == changed_.end()) changed_.push_back(slot);
        return app_.answers;
    }
    void set(int slot, std::string_view text) { changing(slot).set(slot, std::string(text)); }

private:
    Checked& app_;
    std::vector<int> changed_;
};

console::RandomFile randomFileOf(std::string_view bytes, std::string_view table, int recordLength) {
    return console::RandomFile::ofContents(std::make_shared<const std::string>(bytes), std::string(table), recordLength);
}

// The code at the start of each of the first records of the table.
template <class Look>
void forEachCode(std::string_view bytes, int recordLength, std::size_t codeWidth, Look look) {
    const auto length = static_cast<std::size_t>(recordLength);
    for (std::size_t at = 0, record = 0; at < bytes.size() && record < kCodedRecords; at += length, ++record)
        look(bytes.substr(at, codeWidth));
}

// The rule of code 30 looks at field 32 whatever field carries it, so its look-ups are made once,
// not once per field.
void readCheck1(Checked& app, std::string_view bytes) {
    SortedTableFile check1(randomFileOf(bytes, checkTable::check1, checkTable::check1RecordLength));
    if (app.answers.filled(checkTable::check1CodeField)) check1Verdict(app.answers, check1);
    ChangedAnswers codes(app);
    forEachCode(bytes, checkTable::check1RecordLength, checkTable::check1CodeWidth, [&](std::string_view code) {
        codes.set(checkTable::check1CodeField, code);
        check1Verdict(app.answers, check1);
    });
    check1.close();
}

// The matrix is read from its start for each verdict (once, whatever field carries the rule): to
// the row the answers choose, then with no row answered, to the last.
void readCheck2(Checked& app, std::string_view bytes) {
    auto judged = [&] {
        try {
            auto check2 = console::SequentialReader::ofContents(std::string(bytes), std::string(checkTable::check2));
            check2Verdict(app.answers, check2);
        } catch (const console::DosError&) {   // a matrix of fewer items: input past the end
        }
    };
    judged();
    ChangedAnswers noRow(app);
    for (int r = 0; r < checkTable::check2Rows; ++r) noRow.set(checkTable::check2FirstRowField + r, "");
    judged();
}

// The flag record is read once; every code of the list looks up its flag, and the codes at the
// start of the table's records (mostly none of the list) are refused or not.
void readCheck3(Checked& app, std::string_view bytes) {
    auto check3 = randomFileOf(bytes, checkTable::check3, checkTable::check3RecordLength);
    const std::string flags = check3Flags(check3);
    check3.close();
    ChangedAnswers codes(app);
    auto judged = [&](const FieldUnderCheck& f, std::string_view code) {
        codes.set(checkTable::check3CodeField, code);
        check3Verdict(app.answers, f, flags);
    };
    for (const FieldUnderCheck& f : app.fields) {
        if (app.filled.filled(checkTable::check3CodeField)) check3Verdict(app.answers, f, flags);
        for (std::size_t at = 0; at + kThreeDigits <= threeDigitCodes.size(); at += kThreeDigits)
            judged(f, threeDigitCodes.substr(at, kThreeDigits));
        forEachCode(bytes, checkTable::check3RecordLength, kThreeDigits, [&](std::string_view code) { judged(f, code); });
    }
}

void readCode00(Checked& app, std::string_view bytes) {
    SortedTableFile code00(randomFileOf(bytes, checkTable::code00, checkTable::code00RecordLength));
    ChangedAnswers codes(app);
    for (const FieldUnderCheck& f : app.fields) {
        if (app.filled.filled(f.field)) code00Verdict(codes.changing(f.field), f, code00);   // padded
        forEachCode(bytes, checkTable::code00RecordLength, checkTable::code00CodeWidth, [&](std::string_view code) {
            codes.set(f.field, code);
            code00Verdict(app.answers, f, code00);
        });
    }
    code00.close();
}

using Read = void (*)(Checked&, std::string_view bytes);

struct TableKind {
    std::string_view table;
    FieldRule rule;   // the rule that reads it
    Read read;
};

const TableKind& kindOf(std::string_view table) {
    static const TableKind kinds[] = {
        {checkTable::check1, code30Check1Table, readCheck1},
        {checkTable::check2, code31Check2Matrix, readCheck2},
        {checkTable::check3, code21Check3Table, readCheck3},
        {checkTable::code00, code22Code00Table, readCode00},
    };
    for (const TableKind& kind : kinds)
        if (kind.table == table) return kind;
    throw std::invalid_argument("no check table " + std::string(table));
}

bool isSortedTable(std::string_view table) { return table == checkTable::check1 || table == checkTable::code00; }

int recordLengthOf(std::string_view table) {
    return table == checkTable::check1 ? checkTable::check1RecordLength : checkTable::code00RecordLength;
}

// Tables of up to kEntriesPerSeed of the delivered entries each, with their count in record 1.
std::vector<std::string> sortedTablePieces(const std::string& table, std::size_t recordLength) {
    const std::size_t records = table.size() / recordLength;
    std::vector<std::string> pieces;
    for (std::size_t first = 1; first < records; first += kEntriesPerSeed) {
        const std::size_t entries = std::min(kEntriesPerSeed, records - first);
        std::string piece = std::to_string(entries);
        piece.resize(recordLength, ' ');
        pieces.push_back(piece.append(table, first * recordLength, entries * recordLength));
    }
    if (pieces.empty()) pieces.push_back(table);
    return pieces;
}

}  // namespace

TableReader checkTableReader(std::string_view table, const Answers& filled, const std::vector<FieldUnderCheck>& fields) {
    struct Reading {
        Read read;
        Checked app;
    };
    const TableKind& kind = kindOf(table);
    auto reading = std::make_shared<Reading>(Reading{kind.read, {filled, filled, {}}});
    for (const FieldUnderCheck& f : fields)
        if (fieldRuleOf(f.definition.type) == kind.rule) reading->app.fields.push_back(f);
    // Without such a field the table would never be read: a target that fuzzes nothing.
    if (reading->app.fields.empty()) throw std::logic_error("no field of the application reads " + std::string(table));
    return [reading](std::string_view bytes) { reading->read(reading->app, bytes); };
}

std::vector<std::string> checkTableSeeds(std::string_view table, const std::string& delivered) {
    if (!isSortedTable(table)) return {delivered};
    return sortedTablePieces(delivered, static_cast<std::size_t>(recordLengthOf(table)));
}

}  // namespace tov::fuzzing
