/*
 * Runs the readers of answer files on arbitrary bytes, one function for each use of a file, with
 * the bytes standing in for that file's contents. Whatever else a reader needs, such as filled
 * answers, field lengths or the other institution's lines, comes from sample data that is built on
 * first use and kept, so later calls spend their time on the given bytes. The results are not
 * examined, and nothing is caught here: an exception from a reader goes on to the caller.
 * answerFilePieces cuts a delivered file into smaller pieces of whole lines.
 */
#include "fuzz/answer_file_readers.hpp"

#include <algorithm>
#include <memory>

#include "console/files.hpp"
#include "engine/answers.hpp"
#include "engine/capacities.hpp"
#include "engine/field_definition.hpp"
#include "fuzz/data_file_driver.hpp"
#include "fuzz/sample_workspace.hpp"
#include "storage/answer_layout.hpp"
#include "storage/file_names.hpp"
#include "storage/transfer.hpp"

namespace tov::fuzzing {

namespace {

// The names the files have on their drives, for the messages of the readers' errors.
constexpr std::string_view kDataDrive = "A:";
constexpr std::string_view kSavedApplication = "A:APP95.ZRU";
constexpr std::string_view kOtherInfo = "A:INFO";
constexpr std::string_view kOtherCommonOrder = "A:UNIV95.QSU";
constexpr std::string_view kOtherCommonOrderFile = "UNIV95.QSU";   // as the other diskette is delivered
constexpr std::string_view kMap = "MAPUNIV.ZRU";
constexpr std::string_view kFieldDefinitions = "ENTRY.ZRU";
constexpr int kLinesPerPiece = 24;

// Copies both views into strings of the reader's own, so the reader does not depend on the
// caller's bytes staying alive.
console::SequentialReader contentsOf(std::string_view bytes, std::string_view name) {
    return console::SequentialReader::ofContents(std::string(bytes), std::string(name));
}

const Answers& filledAnswers() {
    static const Answers filled = [] {
        Answers answers;
        console::SequentialReader in = contentsOf(filledApplication(), kSavedApplication);
        readSavedLayout(in, answers);
        return answers;
    }();
    return filled;
}

const std::vector<std::string>& otherInstitutionLines() {
    static const std::vector<std::string> lines = [] {
        console::SequentialReader in = contentsOf(*sampleWorkspace().delivered(kOtherCommonOrderFile, true), kOtherCommonOrder);
        return readCommonOrderLines(in);
    }();
    return lines;
}

// The length the delivered ENTRY gives each field ([field - 1]), one field a record after the first.
const std::vector<int>& fieldLengths() {
    static const std::vector<int> lengths = [] {
        // Read in records of kEntryRecordLength, so a field's place follows from its record number
        // alone.
        console::RandomFile definitions = console::RandomFile::ofContents(
            sampleWorkspace().delivered(kFieldDefinitions), std::string(kFieldDefinitions), kEntryRecordLength);
        std::vector<int> all;
        // Record 2 describes field 1, which lands at index 0; a file of 3 records gives 2 lengths.
        for (long record = 2; record <= definitions.recordCount(); ++record)
            all.push_back(parseFieldDefinition(definitions.read(record)).length);
        return all;
    }();
    return lengths;
}

// The transfer's mapping of `lines` through `map`, and its fitting of the answers to the fields.
void mappedAndFitted(console::SequentialReader map, const std::vector<std::string>& lines) {
    static const Answers none;   // the mapping empties every slot the lines can reach
    Answers answers = mapCommonOrderLines(map, lines, none);
    fitAnswersToLengths(answers, fieldLengths());
}

}  // namespace

void savedApplicationRead(std::string_view bytes) {
    static Answers answers;   // made once: its 972 slots cost more than a short file's reading
    console::SequentialReader in = contentsOf(bytes, kSavedApplication);
    readSavedLayout(in, answers);
}

void mapReadForSave(std::string_view bytes) {
    console::SequentialReader map = contentsOf(bytes, kMap);
    // The answers stay the same from call to call, so only the map varies.
    commonOrderLines(map, filledAnswers());
}

void mapReadForTransfer(std::string_view bytes) { mappedAndFitted(contentsOf(bytes, kMap), otherInstitutionLines()); }

void otherInfoRead(std::string_view bytes) {
    console::SequentialReader info = contentsOf(bytes, kOtherInfo);
    // The extension just read goes straight into building a file name, so that step meets the
    // arbitrary bytes too.
    commonOrderCopyName(kDataDrive, readInstitutionExtension(info));
}

void otherCommonOrderRead(std::string_view bytes) {
    // Here the map is the delivered one and the lines vary, the reverse of mapReadForTransfer. The
    // contents are fetched once, but each call needs a new reader over them, since reading uses it
    // up.
    static const auto map = sampleWorkspace().delivered(kMap);
    console::SequentialReader in = contentsOf(bytes, kOtherCommonOrder);
    const std::vector<std::string> lines = readCommonOrderLines(in);
    mappedAndFitted(contentsOf(*map, kMap), lines);
}

std::vector<std::string> answerFilePieces(const std::string& delivered) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < delivered.size()) {
        std::size_t end = start;
        // A file of 60 lines gives pieces of 24, 24 and 12 lines. Each search begins just after
        // the newline found before, and the loop stops early when none is left.
        for (int line = 0; line < kLinesPerPiece && end != std::string::npos; ++line) {
            end = delivered.find('\n', end);
            if (end != std::string::npos) ++end;
        }
        // The last piece takes whatever remains, with or without a closing newline. As start lies
        // before the end of the file, end always comes out greater than start and the outer loop
        // finishes.
        if (end == std::string::npos) end = delivered.size();
        std::string piece = delivered.substr(start, end - start);
        // A piece equal to an earlier one is left out, and the others keep the order of the file.
        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

}  // namespace tov::fuzzing
