// The data files of a compiled data set, byte for byte as the engine reads them.
#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The numbers take 24 characters (2+2+2+3+4+4+4 and 3 for the help), so rule, type and params
// together must fill 8 to reach the 32 of the header record in writePages. Nothing here checks
// that length.
std::string entryRecord(const CompiledField& field) {
    return zeroPadded(field.bracket.row, 2) + zeroPadded(field.bracket.column, 2) +
           zeroPadded(field.bracket.length, 2) + zeroPadded(field.prompt, 3) + zeroPadded(field.up, 4) +
           zeroPadded(field.down, 4) + zeroPadded(field.jump, 4) + field.rule + field.type + field.params +
           zeroPadded(field.help, 3);
}

// The length is that of the run's own text, not of the 79 characters it is fitted to, so blanks at
// the end of a run can be told from padding. The colour must be one character for the record to
// have the 87 of its header: 79+1+2+2+2+1.
std::string screenRecord(const ScreenRun& run) {
    return fitted(run.text, 79) + run.colour + zeroPadded(run.row, 2) + zeroPadded(run.column, 2) +
           zeroPadded(static_cast<long>(run.text.size()), 2) + " ";
}

// Builds six files in one walk over the pages and one over the fields. ENTRY and SCREEN are
// fixed-length records with no line ends, each after a header record holding the record count; the
// others are CR LF lines. In SKIP and BROWSE the line number is the page number, and in EXAMPLE it
// is the field number, so no line may be left out.
void writePages(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    std::vector<std::string> stats{std::to_string(data.pages.size()), std::to_string(data.fields.size())};
    std::vector<std::string> skip, browse, example;
    std::string entry = fitted(std::to_string(data.fields.size()), 32);
    // The count is the last line number of the last page, so it fits the records below only if
    // line numbers run on from page to page, one for each run.
    std::string screen = fitted(std::to_string(data.pages.empty() ? 0 : data.pages.back().lastLine), 87);
    for (const auto& page : data.pages) {
        stats.push_back(std::to_string(page.firstLine) + "," + std::to_string(page.lastLine) + "," +
                        std::to_string(page.firstField) + "," + std::to_string(page.lastField));
        skip.push_back(page.skipItem);
        browse.push_back(page.browse);
        for (const auto& run : page.runs) screen += screenRecord(run);
    }
    for (const auto& field : data.fields) {
        entry += entryRecord(field);
        example.push_back(field.example);
    }
    files["STATS." + ext] = joinCrLf(stats);
    files["SKIP." + ext] = joinCrLf(skip);
    files["ENTRY." + ext] = entry;
    files["SCREEN." + ext] = screen;
    files["BROWSE." + ext] = joinCrLf(browse);
    files["EXAMPLE." + ext] = joinCrLf(example);
}

// Record 1 holds the highest message number and message m sits in record m + 1. Numbers without a
// message get a blank record to keep that position: messages 1 and 3 give four records, "3",
// message 1, blank and message 3, or 320 bytes.
void writeMessages(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    // The map is sorted by number, so its last key is the highest.
    int last = data.messages.empty() ? 0 : data.messages.rbegin()->first;
    std::string bytes = fitted(std::to_string(last), 80);
    for (int m = 1; m <= last; ++m) {
        auto found = data.messages.find(m);
        bytes += fitted(found == data.messages.end() ? "" : found->second, 80);
    }
    files["MESSAGES." + ext] = bytes;
}

// HELPTEXT holds each topic as a title record and its lines, 80 characters each, with no header.
// HELPSTAT gives the first and last record of each topic number. Topic 1 with two lines takes
// records 1 to 3 and is listed as 00010003; topic 3 with one line follows as 00040005; the missing
// topic 2 keeps its zeros.
void writeHelp(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    // Takes the last topic's number as the highest, so the topics must be in ascending order and
    // numbered from 1. Otherwise the index into stat below would leave the vector.
    int highest = data.help.empty() ? 0 : data.help.back().number;
    std::vector<std::string> stat(highest, "00000000");
    std::string text;
    int record = 0;
    for (const auto& topic : data.help) {
        int first = record + 1;
        text += fitted(topic.title, 80);
        for (const auto& line : topic.lines) text += fitted(line, 80);
        record += 1 + static_cast<int>(topic.lines.size());
        stat[topic.number - 1] = zeroPadded(first, 4) + zeroPadded(record, 4);
    }
    std::string statBytes;
    for (const auto& item : stat) statBytes += item;
    files["HELPSTAT." + ext] = statBytes;
    files["HELPTEXT." + ext] = text;
}

// All the line counts come before the first text line, so a reader knows how to divide the text.
// Two pages of 2 and 1 lines give 2, 2, 1 and then the three lines.
void writeIntro(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    std::vector<std::string> lines{std::to_string(data.intro.size())};
    for (const auto& page : data.intro) lines.push_back(std::to_string(page.lines.size()));
    for (const auto& page : data.intro) lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    files["INTRO." + ext] = joinCrLf(lines);
}

std::string numberList(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// The seven lines of a pick list's index file. Each of the three lists starts with its own length:
// widths 4 and 30 become "2,4,30".
std::vector<std::string> indexFileLines(const CompiledCodeTable& table, const PickListIndex& list) {
    std::vector<int> columns{static_cast<int>(table.widths.size())}, shown{static_cast<int>(list.shown.size())},
        returned{static_cast<int>(list.returned.size())};
    columns.insert(columns.end(), table.widths.begin(), table.widths.end());
    shown.insert(shown.end(), list.shown.begin(), list.shown.end());
    returned.insert(returned.end(), list.returned.begin(), list.returned.end());
    return {quoted(list.title),
            std::to_string(table.records.size() + 1),
            numberList(columns),
            numberList(shown),
            numberList(returned),
            numberList({list.jumps.begin(), list.jumps.begin() + 26}),
            numberList({list.jumps.begin() + 26, list.jumps.end()})};
}

// Writes one code file for each table and one index file for each of its pick lists, so several
// lists can share the same records.
void writeCodeTables(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    for (const auto& table : data.codeTables) {
        int recordLength = 0;
        for (int width : table->widths) recordLength += width;
        // The header is made as long as a record, the sum of the column widths: 34 for widths 4
        // and 30. The records are added as they are and must already have that length, or all
        // later ones would be out of place.
        std::string bytes = fitted(std::to_string(table->records.size()), recordLength);
        for (const auto& record : table->records) bytes += record;
        files["CODE" + table->number + "." + ext] = bytes;
        for (const auto& list : table->lists)
            files["CODE" + list.code + "I." + ext] = joinCrLf(indexFileLines(*table, list));
    }
}

// The number in a PRINT file's name is the position of its choice in PRINTCTL: after the count
// line, choice k stands on line k + 1 and belongs to PRINTk.
void writePrints(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    std::vector<std::string> control{std::to_string(data.prints.size())};
    for (std::size_t k = 0; k < data.prints.size(); ++k) {
        control.push_back(quoted(data.prints[k].choice));
        files["PRINT" + std::to_string(k + 1) + "." + ext] = joinCrLf(data.prints[k].lines);
    }
    files["PRINTCTL." + ext] = joinCrLf(control);
}

// These files have the fixed extension QSV instead of the data set's own. A table whose flag is
// not set gets no file at all, which differs from a table that is present but empty.
void writeCheckTables(const CompiledDataSet& data, OutputFiles& files) {
    const CheckTablesSource& checks = data.checks;
    if (checks.hasCheck1) {
        std::string bytes = fitted(std::to_string(checks.check1.size()), 10);
        for (std::size_t k = 0; k < checks.check1.size(); ++k) {
            // check1Fields runs parallel to check1, so both must have the same order and length.
            // The number is stored as two pairs of digits: 507 becomes 05 and 07. Code and c
            // together must take the other 6 of the 10 characters.
            int fields = data.check1Fields[k].second;
            bytes += checks.check1[k].code + zeroPadded(fields / 100, 2) + zeroPadded(fields % 100, 2) +
                     checks.check1[k].c;
        }
        files["CHECK1.QSV"] = bytes;
    }
    if (checks.hasCheck2) files["CHECK2.QSV"] = joinCrLf(checks.check2Rows);
    // The flags start at offset 384, after 16 times 24 blanks.
    if (checks.hasCheck3) files["CHECK3.QSV"] = std::string(16 * 24, ' ') + checks.check3Flags;
    if (checks.hasCode00) {
        // The header has 42 characters, and the records, added unchanged, must have the same
        // length.
        std::string bytes = fitted(std::to_string(checks.code00.size()), 42);
        for (const auto& record : checks.code00) bytes += record;
        files["CODE00.QSV"] = bytes;
    }
}

void writeMapAndAnswers(const CompiledDataSet& data, const std::string& ext, OutputFiles& files) {
    std::vector<std::string> map, app, univ;
    for (int field : data.map) map.push_back(std::to_string(field));
    files["MAPUNIV." + ext] = joinCrLf(map);
    if (!data.hasAnswers) return;
    for (int f = 1; f <= savedFieldCount; ++f) app.push_back(data.answers[f]);
    for (int field : data.map) univ.push_back(data.answers[field]);
    files["APP95." + ext] = joinCrLf(app);
    files["UNIV95." + ext] = joinCrLf(univ);
}

}  // namespace

// Adds the files of one group to the collection and leaves the other entries alone, so a caller
// can build a single group.
void writeDataFiles(const CompiledDataSet& data, DataFiles group, OutputFiles& files) {
    const std::string& ext = data.info.extension;
    switch (group) {
    case DataFiles::info:
        // INFO has no extension in its name; the extension is on its second line.
        files["INFO"] = joinCrLf({quoted(data.info.label), quoted(ext), data.info.firstNumber, data.info.secondNumber,
                                  std::to_string(data.nameFieldA), std::to_string(data.nameFieldB)});
        break;
    case DataFiles::messages: writeMessages(data, ext, files); break;
    case DataFiles::pages: writePages(data, ext, files); break;
    case DataFiles::help: writeHelp(data, ext, files); break;
    case DataFiles::intro: writeIntro(data, ext, files); break;
    case DataFiles::codeTables: writeCodeTables(data, ext, files); break;
    case DataFiles::prints: writePrints(data, ext, files); break;
    case DataFiles::checkTables: writeCheckTables(data, files); break;
    case DataFiles::mapAndAnswers: writeMapAndAnswers(data, ext, files); break;
    }
}

// A new group needs both a case in writeDataFiles and a place in this list, or its files would be
// missing from the full set.
OutputFiles writeDataSet(const CompiledDataSet& data) {
    OutputFiles files;
    for (DataFiles group : {DataFiles::info, DataFiles::messages, DataFiles::pages, DataFiles::help, DataFiles::intro,
                            DataFiles::codeTables, DataFiles::prints, DataFiles::checkTables, DataFiles::mapAndAnswers})
        writeDataFiles(data, group, files);
    return files;
}

}  // namespace tov::datatool
