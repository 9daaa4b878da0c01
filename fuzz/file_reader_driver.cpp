#include "fuzz/file_reader_driver.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "console/console.hpp"
#include "console/dos_error.hpp"
#include "console/headless.hpp"
#include "console/key_decoder.hpp"
#include "console/printer.hpp"
#include "engine/data_set_error.hpp"
#include "engine/engine.hpp"
#include "engine/capacities.hpp"
#include "engine/page_model.hpp"
#include "essay/essay_disk.hpp"
#include "fuzz/answer_file_readers.hpp"
#include "fuzz/check_table_readers.hpp"
#include "fuzz/data_file_driver.hpp"
#include "fuzz/list_and_print_readers.hpp"
#include "fuzz/program_runs.hpp"
#include "fuzz/sample_workspace.hpp"
#include "fuzz/start_up_readers.hpp"
#include "fuzz/viewer_readers.hpp"
#include "program/startup.hpp"
#include "storage/answer_files.hpp"
#include "validation/check_table_names.hpp"
#include "validation/field_under_check.hpp"

namespace tov::fuzzing {

namespace {


class DiscardingPrinter : public console::Printer {
public:
    void send(std::string_view) override { raisePendingFault(); }
    void endJob() override {}
};

// The console over the delivered files (made once: a console is costly to make), for what is
// read once per process and for the readers that take the drives.
struct ReadingConsole {
    console::HeadlessBackend keyboard;
    console::Console pc;

    explicit ReadingConsole(const SampleWorkspace& workspace)
        : pc(keyboard, drivesOf(workspace), std::make_unique<DiscardingPrinter>(), 1995) {}
};

// What the readers of other files take from the delivered ones, read once per process rather
// than every input: the engine as start-up leaves it, the answers of the filled application,
// and every field of every page with its definition.
struct Delivered {
    Engine started;
    Answers filled;
    std::vector<FieldUnderCheck> fields;   // in page order

    explicit Delivered(console::Console& pc);
};

// What start-up leaves in the engine, taken from an engine started once over the delivered
// files: the readers of files start-up does not read need not pay for it every input.
void startedLike(const Engine& started, Engine& e) {
    e.colourMode = started.colourMode;
    e.palette = started.palette;
    e.currentPage = started.currentPage;
    e.currentField = started.currentField;
    e.untouched = started.untouched;
    e.idleLimit = started.idleLimit;
    e.storage.dataDrive = started.storage.dataDrive;
    e.diskLabel = started.diskLabel;
    e.fileExt = started.fileExt;
    e.nameFieldA = started.nameFieldA;
    e.nameFieldB = started.nameFieldB;
    e.messages = started.messages;
    e.lastMessage = started.lastMessage;
    e.pages = started.pages;
    e.entryFile = e.console.files().openRandom("ENTRY." + e.fileExt, kEntryRecordLength);
    e.screenFile = e.console.files().openRandom("SCREEN." + e.fileExt, kScreenRecordLength);
    e.entryMode = started.entryMode;
}

Delivered::Delivered(console::Console& pc) : started(pc) {
    startUp(started);
    Engine e(pc);
    startedLike(started, e);
    loadAnswerFile(e, "A:APP95.ZRU");
    filled = e.answers;
    for (int page = 1; page <= e.pages.pageCount; ++page) {
        e.currentPage = page;
        loadPageFieldDefs(e);
        for (int field = pageFirstField(e, page); field > 0 && field <= pageLastField(e, page); ++field)
            fields.emplace_back(e, field);
    }
    started.entryFile.reset();
    started.screenFile.reset();
}

// A reader that needs no engine: the drives and the data set's extension.
using FilesReader = std::function<void(console::FileSystem&, const std::string& fileExt, std::string_view bytes)>;
// A reader of the bytes alone: no drive holds them.
using BytesReader = std::function<void(std::string_view bytes)>;
// The same with what start-up read from the delivered files (the page table, say).
using StartedReader = std::function<void(const Engine& started, std::string_view bytes)>;
// A reader of the bytes alone, made once per process from the filled application.
using BytesReaderMaker = std::function<BytesReader(const Answers& filled, const std::vector<FieldUnderCheck>& fields)>;
// The seeds of a target cut from the delivered file, where whole it would make every input long.
using SeedCutter = std::function<std::vector<std::string>(const std::string& delivered)>;

struct ReaderEntry {
    FileReaderTarget target;
    Drive drive = Drive::Program;
    FilesReader readFiles;       // set: the input is put on its drive and read from there
    BytesReader readBytes;       // set: neither drives nor engine, and the others are not used
    StartedReader readStarted;   // set: as readBytes, over the engine start-up left
    BytesReaderMaker makeReadBytes;   // set: its reader is used as readBytes, and the others are not
    SeedCutter seeds;            // unset: the one seed is the delivered file
};


void essayRead(console::FileSystem& files, const std::string&, std::string_view) {
    essay::readEssayFile(files, essay::essayPath('A', "essay.zru"));
}

// The raw bytes a terminal sends, whole and then one by one with time-outs between.
void keysDecoded(std::string_view bytes) {
    console::decodeKeys(bytes);
    console::KeyDecoder decoder;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        decoder.feed(bytes.substr(at, 1));
        if (static_cast<unsigned char>(bytes[at]) == 0xff) decoder.timeOut();
        while (decoder.next()) {
        }
        while (decoder.takeClick()) {
        }
        decoder.takeRefusal();
    }
    decoder.timeOut();
    while (decoder.next()) {
    }
}

std::vector<ReaderEntry> makeEntries() {
    std::vector<ReaderEntry> entries;
    auto add = [&](std::string id, std::string file) -> ReaderEntry& {
        ReaderEntry& entry = entries.emplace_back();
        entry.target = {std::move(id), std::move(file)};
        return entry;
    };
    auto addBytes = [&](std::string id, std::string file, BytesReader read, SeedCutter seeds = {}) -> ReaderEntry& {
        ReaderEntry& entry = add(std::move(id), std::move(file));
        entry.readBytes = std::move(read);
        entry.seeds = std::move(seeds);
        return entry;
    };
    // What start-up reads, each by its own reader (start_up_readers.hpp).
    addBytes("info", "INFO", readInfoBytes);
    addBytes("messages", "MESSAGES.ZRU", readMessagesBytes, messagesSeeds);
    addBytes("stats", "STATS.ZRU", readStatsBytes);
    addBytes("skip", "SKIP.ZRU", readSkipBytes);
    addBytes("entry", "ENTRY.ZRU", readEntryBytes, entrySeeds);
    addBytes("screen", "SCREEN.ZRU", readScreenBytes, screenSeeds);
    addBytes("code_table", "CODE15.ZRU", countryCodesRead, countryCodePieces);
    addBytes("pick_index", "CODE150I.ZRU", countryIndexRead);
    // The check tables, each read by the rule that reads it.
    for (auto [id, table] : {std::pair{"check1", checkTable::check1}, {"check2", checkTable::check2},
                             {"check3", checkTable::check3}, {"code00", checkTable::code00}}) {
        ReaderEntry& entry = add(id, std::string(table));
        entry.makeReadBytes = [table = table](const Answers& filled, const std::vector<FieldUnderCheck>& fields) {
            return checkTableReader(table, filled, fields);
        };
        entry.seeds = [table = table](const std::string& delivered) { return checkTableSeeds(table, delivered); };
    }
    addBytes("printctl", "PRINTCTL.ZRU", printChoicesRead);
    addBytes("print_template", "PRINT1.ZRU", printTemplateRead, templatePieces);
    addBytes("helpstat", "HELPSTAT.ZRU", helpStatRead, helpStatPieces);
    addBytes("helptext", "HELPTEXT.ZRU", helpTextRead, helpTextTopics);
    addBytes("intro", "INTRO.ZRU", introRead);
    add("browse", "BROWSE.ZRU").readStarted = pageDirectoryRead;
    add("example", "EXAMPLE.ZRU").readStarted = pageExamplesRead;
    addBytes("mapuniv", "MAPUNIV.ZRU", mapReadForSave, answerFilePieces);
    addBytes("mapuniv_transfer", "MAPUNIV.ZRU", mapReadForTransfer, answerFilePieces);
    // The drive of these three is where their seeds come from: the other diskette, the filled application.
    addBytes("univ95_other", "UNIV95.QSU", otherCommonOrderRead, answerFilePieces).drive = Drive::A;
    addBytes("info_other", "INFO", otherInfoRead).drive = Drive::A;
    addBytes("app95", "APP95.ZRU", savedApplicationRead, answerFilePieces).drive = Drive::A;
    ReaderEntry& essay = add("essay", "essay.zru");
    essay.readFiles = essayRead;
    essay.drive = Drive::A;
    addBytes("keys", "", keysDecoded);
    return entries;
}

const std::vector<ReaderEntry>& entries() {
    static const std::vector<ReaderEntry> all = makeEntries();
    return all;
}

const ReaderEntry& entryOf(std::string_view id) {
    for (const ReaderEntry& entry : entries())
        if (entry.target.id == id) return entry;
    throw std::out_of_range("no reader target " + std::string(id));
}

// Drive A: holds the filled application and the second institution's INFO and UNIV95.QSU:
// what the check pass, the print, the save and the transfer read besides the fuzzed file.
// (The tours of data_file_driver.cpp empty A: when they share the process, as in the tests.)
SampleWorkspace& preparedWorkspace() {
    static const auto filled = std::make_shared<const std::string>(filledApplication());
    SampleWorkspace& workspace = sampleWorkspace();
    if (!workspace.holds(Drive::A, "UNIV95.QSU")) {
        workspace.reset();
        workspace.insertOtherDiskette();
        workspace.put(Drive::A, "APP95.ZRU", filled);
    }
    return workspace;
}

std::shared_ptr<const std::string> deliveredOf(const ReaderEntry& entry) {
    if (entry.drive == Drive::Program) return sampleWorkspace().delivered(entry.target.file);
    if (entry.target.file == "APP95.ZRU") return std::make_shared<const std::string>(filledApplication());
    return sampleWorkspace().delivered(entry.target.file, true);
}

// The reader of the entry made at its first input, then kept for the process.
void readWithMadeReader(const ReaderEntry& entry, const Delivered& delivered, std::string_view bytes) {
    static std::map<std::string, BytesReader, std::less<>> made;
    auto reader = made.find(entry.target.id);
    if (reader == made.end())
        reader = made.emplace(entry.target.id, entry.makeReadBytes(delivered.filled, delivered.fields)).first;
    try {
        reader->second(bytes);
    } catch (const DataSetError&) {
    } catch (const console::DosError&) {
    }
}

}  // namespace

const std::vector<FileReaderTarget>& fileReaderTargets() {
    static const std::vector<FileReaderTarget> targets = [] {
        std::vector<FileReaderTarget> all;
        for (const ReaderEntry& entry : entries()) all.push_back(entry.target);
        return all;
    }();
    return targets;
}

void readFile(std::string_view id, std::string_view bytes) {
    const ReaderEntry& entry = entryOf(id);
    if (entry.readBytes) {
        try {
            entry.readBytes(bytes);
        } catch (const DataSetError&) {
        } catch (const console::DosError&) {   // the file layer's refusal, for the caller's recovery
        }
        return;
    }
    SampleWorkspace& workspace = preparedWorkspace();
    // Made over the delivered files, before the first input replaces one.
    static ReadingConsole console(workspace);
    static const Delivered delivered(console.pc);
    if (entry.readStarted) {
        try {
            entry.readStarted(delivered.started, bytes);
        } catch (const DataSetError&) {
        }
        return;
    }
    if (entry.makeReadBytes) {
        readWithMadeReader(entry, delivered, bytes);
        return;
    }
    workspace.put(entry.drive, entry.target.file, bytes);
    try {
        entry.readFiles(console.pc.files(), delivered.started.fileExt, bytes);
    } catch (const DataSetError&) {
    } catch (const console::DosError&) {  // the file layer's refusal, for the caller's recovery
    }
    // The essay file stays: nothing but its own target reads it.
    if (entry.target.file != "essay.zru") workspace.put(entry.drive, entry.target.file, deliveredOf(entry));
}

std::vector<std::string> readerSeeds(const FileReaderTarget& target) {
    const ReaderEntry& entry = entryOf(target.id);
    if (entry.target.file == "essay.zru") return {"MY ESSAY\r\n\r\nI want to study at ZRU because\r\nof its libraries.\r\n"};
    if (entry.target.file.empty()) return {"\x1b[A\x1b[B\x1b[1;5C\x1bOP\x1b[15~\x1b[24~\x1b[<0;10;5M\xc3\xa9\xe2\x80\xa6\r\t\x7f"};
    const std::shared_ptr<const std::string> delivered = deliveredOf(entry);
    if (entry.seeds) return entry.seeds(*delivered);
    return {*delivered};
}

}  // namespace tov::fuzzing
