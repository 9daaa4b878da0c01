// CHECK1.QSV, CHECK2.QSV, CHECK3.QSV and CODE00.QSV: check1.txt, check2.txt, check3.txt, code00.txt.
#include <algorithm>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// The records after record 1 of a random file, as many as it holds whole.
std::vector<std::string> recordsAfterCount(DecompileContext& context, const std::string& name, std::size_t length) {
    // The size of the file, not the count in record 1, decides how many records come back. With
    // 10-byte records, a 50-byte file holds five, so record 1 has to say 4. A wrong count is
    // noted, yet all four records are still returned.
    std::string bytes = context.file(name).value_or("");
    std::size_t records = bytes.size() / length;
    if (bytes.size() % length != 0 || records == 0 ||
        static_cast<std::size_t>(numberIn(bytes.substr(0, length))) + 1 != records)
        context.note(name, 1, "record 1 does not count the whole records that follow");
    std::vector<std::string> result;
    // Starts at 1 to leave out the count record. Bytes after the last whole record are dropped.
    for (std::size_t r = 1; r < records; ++r) result.push_back(bytes.substr(r * length, length));
    return result;
}

// A word of a check-table line: no blanks inside, and something there.
std::string oneWord(DecompileContext& context, std::string text, const std::string& file, int record) {
    // The words of a line are set apart by blanks, so a blank inside one would shift the words
    // after it. "A 12 " becomes "A0120".
    if (text.empty() || text.find(' ') != std::string::npos) {
        context.note(file, record, "an item that holds a blank; the source shows 0");
        std::replace(text.begin(), text.end(), ' ', '0');
        if (text.empty()) text = "0";
    }
    return oneLine(context, text, file, record);
}

void check1Source(DecompileContext& context, SourceTexts& sources) {
    const std::string name = "CHECK1.QSV";
    std::string text = "# code, fields A and B (0-99), field digit C\n";
    // Counts records as the notes name them: record 1 is the count, so the first entry is record
    // 2.
    int r = 1;
    for (const auto& record : recordsAfterCount(context, name, 10)) {
        ++r;
        // Turns two digits into a field name when they number a field of the application. Other
        // numbers are written as digits, with a negative one held to 0.
        auto field = [&](const std::string& digits) {
            if (!isDigits(digits)) context.note(name, r, "field '" + digits + "' is not two digits");
            int number = numberIn(digits);
            return number >= 1 && number <= std::min(99, context.fieldCount) ? context.fieldReference(number)
                                                                             : std::to_string(std::max(number, 0));
        };
        std::string c = record.substr(9, 1);
        if (!isDigits(c)) {
            context.note(name, r, "field digit C '" + c + "' is not a digit");
            c = "0";
        }
        text += oneWord(context, record.substr(0, 5), name, r) + " " + field(record.substr(5, 2)) + " " +
                field(record.substr(7, 2)) + " " + c + "\n";
    }
    sources["check1.txt"] = text;
}

void check2Source(DecompileContext& context, SourceTexts& sources) {
    std::string text;
    int r = 0;
    for (const auto& line : context.lines("CHECK2.QSV")) {
        ++r;
        // The row is only noted here. It is still written, so the source keeps one line for each
        // row of the data file.
        auto first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#')
            context.note("CHECK2.QSV", r, "a row that would read as a blank or comment line");
        text += oneLine(context, line, "CHECK2.QSV", r) + "\n";
    }
    sources["check2.txt"] = text;
}

void check3Source(DecompileContext& context, SourceTexts& sources) {
    const std::string name = "CHECK3.QSV";
    std::string bytes = context.file(name).value_or("");
    // Sixteen blank records of 24 bytes come first, so the flags fill bytes 384 to 407 of a
    // 408-byte file.
    const std::size_t flagsAt = 16 * 24;
    if (bytes.size() != flagsAt + 24 || bytes.find_first_not_of(' ') < flagsAt)
        context.note(name, 0, "is not 384 blanks and the 24 flags of record 17");
    std::string text = "# three-digit code, flag\n";
    for (std::size_t k = 0; k < 24; ++k) {
        // A flag missing from a short file is taken as '1'. A blank flag goes on to oneWord, which
        // notes it and writes 0.
        char flag = flagsAt + k < bytes.size() ? bytes[flagsAt + k] : '1';
        text += std::string(threeDigitCodes.substr(3 * k, 3)) + " " + oneWord(context, std::string(1, flag), name, 17) +
                "\n";
    }
    sources["check3.txt"] = text;
}

void code00Source(DecompileContext& context, SourceTexts& sources) {
    const std::string name = "CODE00.QSV";
    std::string text;
    int r = 1;
    for (const auto& record : recordsAfterCount(context, name, 42)) {
        ++r;
        auto first = record.find_first_not_of(' ');
        if (first == std::string::npos || first >= 7 || record[first] == '#')
            context.note(name, r, "a code that would read as a blank or comment line");
        // The blank put before the text separates it from the seven code columns. When the text is
        // all blank, trimming removes that blank too, and only the code columns are left.
        text += oneLine(context, record.substr(0, 7) + rightTrimmed(" " + record.substr(7)), name, r) + "\n";
    }
    sources["code00.txt"] = text;
}

}  // namespace

// A file the data set lacks gives no source at all, rather than an empty one or a note.
void decompileCheckTables(DecompileContext& context, SourceTexts& sources) {
    if (context.file("CHECK1.QSV")) check1Source(context, sources);
    if (context.file("CHECK2.QSV")) check2Source(context, sources);
    if (context.file("CHECK3.QSV")) check3Source(context, sources);
    if (context.file("CODE00.QSV")) code00Source(context, sources);
}

}  // namespace tov::datatool
