/*
 * Feeds raw bytes to the readers that start-up uses for its data files, and cuts the delivered
 * files into smaller seeds. Each reader wraps the bytes as a file in memory, parses them and,
 * where a file depends on others, checks them against the delivered page table. That table is
 * built once, from INFO and then STATS, and the skip rules also need an engine that is kept
 * between inputs. Refusals by the data set or the file layer end a reading quietly; any other
 * exception gets out to the caller.
 */
#include "fuzz/start_up_readers.hpp"

#include <algorithm>
#include <memory>

#include "console/console.hpp"
#include "console/dos_error.hpp"
#include "console/headless.hpp"
#include "console/memory_volume.hpp"
#include "engine/data_set_error.hpp"
#include "engine/engine.hpp"
#include "engine/field_definition.hpp"
#include "engine/messages.hpp"
#include "engine/page_table.hpp"
#include "engine/screen_line.hpp"
#include "fuzz/sample_workspace.hpp"
#include "program/data_set_checks.hpp"
#include "program/info_file.hpp"

namespace tov::fuzzing {

namespace {

using console::RandomFile;
using console::SequentialReader;

// The extension and the page table of the delivered data set, read once per process.
struct DeliveredTable {
    std::string fileExt;
    PageTable pages;

    std::string nameOf(const std::string& file) const { return file + "." + fileExt; }
};

SequentialReader deliveredText(const std::string& name) {
    return SequentialReader::ofContents(*sampleWorkspace().delivered(name), name);
}

// INFO has to be read first, because its extension is part of the name of STATS.
const DeliveredTable& deliveredTable() {
    static const DeliveredTable table = [] {
        SequentialReader info = deliveredText("INFO");
        DeliveredTable delivered{readInfo(info).fileExt, {}};
        SequentialReader stats = deliveredText(delivered.nameOf("STATS"));
        delivered.pages = readStats(stats, delivered.nameOf("STATS"));
        return delivered;
    }();
    return table;
}

// The skip rules are judged by the engine, on the answers start-up leaves: none. Its console
// has no files; nothing here reads any.
struct SkipJudge {
    // The order of these members matters: the console is built on the keyboard and the engine on
    // the console, and members are built in the order they are declared.
    console::HeadlessBackend keyboard;
    console::Console pc{keyboard, console::DriveConfig{"/", {}, {}, std::make_shared<console::MemoryVolume>()},
                        nullptr, 1995};
    Engine e{pc};

    SkipJudge() {
        e.fileExt = deliveredTable().fileExt;
        e.pages = deliveredTable().pages;
        e.answers.reserveThrough(e.pages.fieldCount + 1);
    }
};

// Copies the bytes, so the file does not depend on how long the caller's view lives.
RandomFile recordsOf(std::string_view bytes, int recordLength, const std::string& name) {
    return RandomFile::ofContents(std::make_shared<const std::string>(bytes), name, recordLength);
}

// Every record the bytes hold, the last one even if it is cut short (it reads padded with blanks).
template <typename Parse>
void eachRecord(RandomFile& file, std::size_t size, Parse parse) {
    const auto length = static_cast<std::size_t>(file.recordLength());
    // Rounds up: 250 bytes in records of 100 give (250 + 99) / 100 = 3 records, the last one half
    // full. No bytes give no records, and parse is not called.
    const long records = static_cast<long>((size + length - 1) / length);
    std::string record;
    for (long r = 1; r <= records; ++r) {
        file.read(r, record);
        parse(record);
    }
}

// The refusals of the data set and of the file layer end a reading; nothing else may.
template <typename Reading>
void refusalsEnd(Reading reading) {
    try {
        reading();
    } catch (const DataSetError&) {
    } catch (const console::DosError&) {
    }
}

// The records of page items first..last (item i in record i + 1), or nothing where the table
// names records the file does not hold.
std::string pageRecords(const std::string& file, int recordLength, int first, int last) {
    // Item i starts at byte i times the length, since record 1 comes before item 1. Items 3 to 5
    // of 80 bytes are bytes 240 up to 480, which are records 4 to 6.
    const auto from = static_cast<std::size_t>(first) * static_cast<std::size_t>(recordLength);
    const auto to = (static_cast<std::size_t>(last) + 1) * static_cast<std::size_t>(recordLength);
    if (last < first || to > file.size()) return {};
    return file.substr(from, to - from);
}

// One seed for each page that has records. Pages count from 1, and so do the entries of first and
// last; a page with an empty range, or one reaching past the end of the file, adds no seed.
template <typename Items>
std::vector<std::string> perPage(const std::string& delivered, int recordLength, const Items& first, const Items& last) {
    std::vector<std::string> seeds;
    const PageTable& pages = deliveredTable().pages;
    for (int p = 1; p <= pages.pageCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        std::string records = pageRecords(delivered, recordLength, first[at], last[at]);
        if (!records.empty()) seeds.push_back(std::move(records));
    }
    return seeds;
}

}  // namespace

void readInfoBytes(std::string_view bytes) {
    refusalsEnd([&] {
        SequentialReader in = SequentialReader::ofContents(std::string(bytes), "INFO");
        readInfo(in);
    });
}

void readMessagesBytes(std::string_view bytes) {
    // Static, so the table is not built again for each input. Entries of earlier inputs may remain
    // in it, but nothing here reads them.
    static std::array<std::string, kMessageSlots> messages;
    const std::string name = deliveredTable().nameOf("MESSAGES");
    refusalsEnd([&] {
        RandomFile file = recordsOf(bytes, kMessageLength, name);
        readMessageTable(file, name, messages);
    });
}

void readStatsBytes(std::string_view bytes) {
    // Named outside refusalsEnd, so that a refusal of the delivered data set itself is not
    // swallowed as if the input had caused it.
    const std::string name = deliveredTable().nameOf("STATS");
    refusalsEnd([&] {
        SequentialReader in = SequentialReader::ofContents(std::string(bytes), name);
        readStats(in, name);
    });
}

void readSkipBytes(std::string_view bytes) {
    // Kept for the whole process; building it copies the delivered page table.
    static SkipJudge judge;
    refusalsEnd([&] {
        SequentialReader in = SequentialReader::ofContents(std::string(bytes), deliveredTable().nameOf("SKIP"));
        // The engine is shared by all inputs, so the rules of the last one must go first, or the
        // outcome would depend on the order of inputs.
        judge.e.pages.skip = {};
        readSkipRules(in, judge.e.pages);
        // Needs the rules just read: it judges them with the engine's answers, which are still
        // empty here.
        requireAPageShown(judge.e);
    });
}

void readEntryBytes(std::string_view bytes) {
    const std::string name = deliveredTable().nameOf("ENTRY");
    refusalsEnd([&] {
        RandomFile file = recordsOf(bytes, kEntryRecordLength, name);
        // The parsed definition is asked one question as well, so that this code runs on the
        // input's values too.
        eachRecord(file, bytes.size(), [](const std::string& record) {
            parseFieldDefinition(record).listOpensByItself();
        });
        // Reached only if every record was parsed. The input is held against the delivered table,
        // so a file too short for that table can be refused here even when its records are good.
        requireFieldRecords(file, name, deliveredTable().pages);
    });
}

void readScreenBytes(std::string_view bytes) {
    const std::string name = deliveredTable().nameOf("SCREEN");
    refusalsEnd([&] {
        RandomFile file = recordsOf(bytes, kScreenRecordLength, name);
        eachRecord(file, bytes.size(), [](const std::string& record) { parseScreenLine(record); });
        requireLineRecords(file, name, deliveredTable().pages);
    });
}

// Each seed is the first record followed by up to 40 messages. A file of 101 records gives three
// seeds, of 41, 41 and 21 records. A file with nothing after its first record becomes a single
// seed, unchanged.
std::vector<std::string> messagesSeeds(const std::string& delivered) {
    constexpr std::size_t kMessagesASeed = 40;
    constexpr std::size_t length = kMessageLength;
    const std::string first = delivered.substr(0, length);   // names the last message
    std::vector<std::string> seeds;
    for (std::size_t at = length; at < delivered.size(); at += kMessagesASeed * length)
        seeds.push_back(first + delivered.substr(at, kMessagesASeed * length));
    if (seeds.empty()) seeds.push_back(delivered);
    return seeds;
}

// A seed starts directly with the first field record of its page, without the records that stand
// before it in the delivered file.
std::vector<std::string> entrySeeds(const std::string& delivered) {
    const PageTable& pages = deliveredTable().pages;
    return perPage(delivered, kEntryRecordLength, pages.firstField, pages.lastField);
}

// Cut by the line ranges of the pages, where entrySeeds uses the field ranges.
std::vector<std::string> screenSeeds(const std::string& delivered) {
    const PageTable& pages = deliveredTable().pages;
    return perPage(delivered, kScreenRecordLength, pages.firstLine, pages.lastLine);
}

}  // namespace tov::fuzzing
