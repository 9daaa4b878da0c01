#include "fuzz/list_and_print_readers.hpp"

#include <algorithm>
#include <memory>

#include "console/console.hpp"
#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/answers.hpp"
#include "engine/engine.hpp"
#include "engine/page_model.hpp"
#include "fuzz/data_file_driver.hpp"
#include "fuzz/program_runs.hpp"
#include "fuzz/sample_workspace.hpp"
#include "popup/pick_list_entries.hpp"
#include "popup/pick_list_index.hpp"
#include "popup/pick_list_values.hpp"
#include "popup/pick_list_window.hpp"
#include "printing/derived_answers.hpp"
#include "printing/print_choices.hpp"
#include "printing/print_job.hpp"
#include "program/startup.hpp"
#include "storage/answer_layout.hpp"
#include "support/engine_harness.hpp"

namespace tov::fuzzing {

namespace {

using console::Key;

constexpr std::string_view kCountryIndex = "CODE150I.ZRU";
constexpr std::string_view kCountryCodes = "CODE15.ZRU";
constexpr int kCountryField = 15;       // a field whose list is the country list
constexpr int kCountryAnchorRow = 12;   // the row of the country field the list keeps clear of
constexpr std::size_t kRecordsPerPiece = 4;
constexpr std::size_t kLinesPerPiece = 8;
constexpr std::string_view kTemplateEnd = "END FILE\r\n";

class DiscardingPrinter : public console::Printer {
public:
    void send(std::string_view) override { raisePendingFault(); }
    void endJob() override {}
};

console::SequentialReader contentsOf(std::string_view bytes, std::string_view name) {
    return console::SequentialReader::ofContents(std::string(bytes), std::string(name));
}

const PickListIndex& deliveredCountryIndex() {
    static const PickListIndex index =
        readPickListIndex(contentsOf(*sampleWorkspace().delivered(kCountryIndex), kCountryIndex), kCountryIndex);
    return index;
}

// The country field of an engine started once over the delivered files, which takes the values
// the list returns as the field's list would give them. Each input finds it as start-up left it
// but for the answers the lists before it stored.
class CountryField {
public:
    CountryField() : pc_(keyboard_, drivesOf(sampleWorkspace()), std::make_unique<DiscardingPrinter>(), 1995), e_(pc_) {
        startUp(e_);
        for (int page = 1; page <= e_.pages.pageCount; ++page)
            if (pageFirstField(e_, page) <= kCountryField && kCountryField <= pageLastField(e_, page)) page_ = page;
    }

    void store(std::vector<std::string> values) {
        e_.currentPage = page_;
        e_.currentField = kCountryField;
        storePickListValues(e_, std::move(values));
    }

private:
    console::HeadlessBackend keyboard_;
    console::Console pc_;
    Engine e_;
    int page_ = 1;
};

CountryField& countryField() {
    static CountryField field;
    return field;
}

// The keys of a run of the list, each pressed after the window has shown its lines.
void throughTheList(const PickListIndex& index, PickListEntries& entries) {
    using namespace testing::keys;
    static const std::vector<Key> keys{Down, Down, Down, PgDn, End, Home, console::characterKey('U'), Enter};
    const ListWindow window = pickListWindow(index, kCountryAnchorRow);
    ListPosition position = window.start;
    for (const Key& key : keys) {
        for (int line = 0; line < window.geometry.height; ++line) entries.lineText(position.firstShown + line);
        const ListEnding ending = applyListKey(position, key, window.jumps, window.shape);
        if (ending == ListEnding::Enter && position.current >= 1) countryField().store(entries.returnedValues(position.current));
        if (ending != ListEnding::None) return;
    }
}

// The answers the print takes: the filled application's, with those the print derives.
const Answers& filledAnswers() {
    static const Answers answers = [] {
        Answers filled;
        console::SequentialReader in = contentsOf(filledApplication(), "APP95.ZRU");
        readSavedLayout(in, filled);
        fillDerivedAnswers(filled);
        return filled;
    }();
    return answers;
}

// The file layer's refusals end the reading, for the caller's recovery.
template <typename Read>
void refusalsCaught(Read&& read) {
    try {
        read();
    } catch (const console::DosError&) {
    }
}

}  // namespace

void countryCodesRead(std::string_view bytes) {
    const PickListIndex& index = deliveredCountryIndex();
    refusalsCaught([&] {
        console::RandomFile data = console::RandomFile::ofContents(std::make_shared<const std::string>(bytes),
                                                                   std::string(kCountryCodes), index.recordLength());
        // Past the input the records read as blanks, the same for every input: one of them is enough.
        const int entriesRead = static_cast<int>(std::min<long>(index.entryCount, data.recordCount() + 1));
        PickListEntries entries(index, std::move(data));
        for (int entry = 1; entry <= entriesRead; ++entry) {
            entries.lineText(entry);
            countryField().store(entries.returnedValues(entry));
        }
    });
}

void countryIndexRead(std::string_view bytes) {
    static const auto codes = sampleWorkspace().delivered(kCountryCodes);
    refusalsCaught([&] {
        const PickListIndex index = readPickListIndex(contentsOf(bytes, kCountryIndex), kCountryIndex);
        PickListEntries entries(index, console::RandomFile::ofContents(codes, std::string(kCountryCodes), index.recordLength()));
        throughTheList(index, entries);
    });
}

void printChoicesRead(std::string_view bytes) {
    refusalsCaught([&] { readPrintChoices(contentsOf(bytes, "PRINTCTL.ZRU")); });
}

void printTemplateRead(std::string_view bytes) {
    static DiscardingPrinter printer;
    refusalsCaught([&] { printTemplate(contentsOf(bytes, "PRINT1.ZRU"), printer, filledAnswers()); });
}

std::vector<std::string> countryCodePieces(const std::string& delivered) {
    const auto piece = static_cast<std::size_t>(deliveredCountryIndex().recordLength()) * kRecordsPerPiece;
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < delivered.size(); at += piece) pieces.push_back(delivered.substr(at, piece));
    return pieces;
}

std::vector<std::string> templatePieces(const std::string& delivered) {
    std::vector<std::string> pieces;
    console::SequentialReader in = contentsOf(delivered, "PRINT1.ZRU");
    while (!in.atEnd()) {
        std::string piece;
        for (std::size_t line = 0; line < kLinesPerPiece && !in.atEnd(); ++line) piece += in.lineRead() + "\r\n";
        pieces.push_back(piece.ends_with(kTemplateEnd) ? piece : piece + std::string(kTemplateEnd));
    }
    return pieces;
}

}  // namespace tov::fuzzing
