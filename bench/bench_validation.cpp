// How long the check passes and the description look-up take (reporting only).
//
//   build/bench_validation
//
// wholeCheckWithoutFailures: F6 over a generated application of 360 fields whose answers
//   all pass (the rules of every kind of answer form, three pages).
// wholeCheckOfTheSample/1: F6 over the sample application (build/apps/zru) with answers that
//   pass every check (tests/validation/fixtures/sample-answers.txt): no stop.
// wholeCheckOfTheSample/0: the same without answers, every stop accepted with Ctrl+T: the
//   pass with all its reports and page paints.
// descriptionLookUp: the look-up of a code in a description table of 8,191 entries,
//   the file opened, searched and closed each time, as a description field does it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/code_description.hpp"
#include "engine/display.hpp"
#include "engine/engine.hpp"
#include "engine/page_model.hpp"
#include "program/run.hpp"
#include "validation/check_pass.hpp"
#include "format/sorted_table_search.hpp"

namespace {

namespace fs = std::filesystem;
using tov::Engine;
using tov::Step;

// Times whole check passes, description look-ups and the bare table search. All but the in-memory
// search work through a Workbench, whose engine is filled with generated data or started on the
// built sample. Each timed loop puts the engine back to its starting position before the next pass
// or look-up, and those working on an engine also test the result, so a wrong outcome is reported
// as an error instead of a time.
fs::path temporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "tov-bench-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so afterwards pattern holds the name of the folder it
    // created.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before anything opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string padded(std::string text, std::size_t length) {
    // Longer text is cut as well as shorter text filled, so a field never shifts the ones after
    // it.
    text.resize(length, ' ');
    return text;
}

// An ENTRY record: row, column, width, then type code and parameters in 23-29.
std::string definition(int row, int column, int width, const std::string& type, const std::string& params) {
    // Three numbers of two places and the terminator: row 4, column 2, width 11 give " 4 211".
    // With 16 blanks, the type, the parameters and the last three characters, the record is 32
    // bytes, the length ENTRY.TST is opened with.
    char head[7];
    std::snprintf(head, sizeof head, "%2d%2d%2d", row, column, width);
    return std::string(head) + std::string(16, ' ') + padded(type, 2) + padded(params, 5) + " 10";
}

// An engine on the headless console over a program diskette.
struct Workbench {
    // With an empty path the temporary folder serves as both the program diskette and drive A;
    // otherwise only drive A is temporary and the given diskette stays in its own folder.
    explicit Workbench(const fs::path& programDiskette) : folder(temporaryFolder()) {
        tov::console::DriveConfig drives;
        drives.programDiskette = programDiskette.empty() ? folder : programDiskette;
        drives.disketteA = {folder};
        console = std::make_unique<tov::console::Console>(backend, drives,
                                                          std::make_unique<tov::console::CapturePrinter>(), 1);
        engine = std::make_unique<Engine>(*console);
    }
    ~Workbench() {
        // The engine refers to the console and so goes first. Both are reset by hand because
        // members are destroyed only after this body, which would be after the folder is removed.
        engine.reset();
        console.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    tov::console::HeadlessBackend backend;
    std::unique_ptr<tov::console::Console> console;
    std::unique_ptr<Engine> engine;
};

struct PassingField {
    const char* type;
    const char* params;
    int width;
    const char* answer;
};

// The 15 rows are used in rotation, so each of the 360 fields has a row and each row comes up 24
// times, 8 on every page. No answer is longer than its width.
constexpr PassingField kPassingFields[] = {
    {"07", "999", 11, "123-45-6789"}, {"09", "999", 2, "CA"},       {"11", "999", 10, "12345"},
    {"08", "99901", 2, "6"},          {"08", "99905", 8, "06/15/90"}, {"16", "999", 2, "12"},
    {"17", "999", 2, "F1"},           {"18", "99901", 3, "650"},    {"19", "999", 10, "12,345.67"},
    {"12", "999", 1, "B"},            {"01", "000", 10, "ANSWER"},  {"14", "999", 4, "5/95"},
    {"15", "999", 4, "CERT"},         {"10", "999", 8, "555-1234"}, {"20", "999", 10, ""},
};

constexpr int kPages = 3;
constexpr int kFieldsPerPage = 120;

// Three pages of fields of every answer form, their definitions in ENTRY.TST.
void buildPassingApplication(Workbench& w) {
    Engine& e = *w.engine;
    const int fields = kPages * kFieldsPerPage;
    // A blank record comes first, so the definition of field f starts at byte 32 * f.
    std::string entry = std::string(32, ' ');
    for (int f = 1; f <= fields; ++f) {
        const PassingField& kind = kPassingFields[(f - 1) % std::size(kPassingFields)];
        // Rows run from 4 to 23 and start over at field 21, so several fields of a page share a
        // screen position.
        entry += definition(4 + (f - 1) % 20, 2, kind.width, kind.type, kind.params);
        e.answers.reserveThrough(fields + 1);
        e.answers.set(f, kind.answer);
    }
    writeBytes(w.folder / "ENTRY.TST", entry);
    writeBytes(w.folder / "SCREEN.TST", std::string(87, ' '));
    e.fileExt = "TST";
    e.entryFile = w.console->files().openRandom("ENTRY.TST", 32);
    e.screenFile = w.console->files().openRandom("SCREEN.TST", 87);
    e.pages.pageCount = kPages;
    e.pages.fieldCount = fields;
    for (int p = 1; p <= kPages; ++p) {
        // Page 2, for example, gets fields 121 to 240.
        e.pages.firstField[p] = (p - 1) * kFieldsPerPage + 1;
        e.pages.lastField[p] = p * kFieldsPerPage;
        e.pages.firstLine[p] = 1;
        // A last line below the first makes the range empty: the generated pages have no screen
        // lines.
        e.pages.lastLine[p] = 0;
    }
    e.currentPage = 1;
    e.currentField = 1;
    tov::loadPageFieldDefs(e);
    e.pageShown = 1;
}

void wholeCheckWithoutFailures(benchmark::State& state) {
    Workbench w({});
    buildPassingApplication(w);
    Engine& e = *w.engine;
    for (auto _ : state) {
        e.currentPage = 1;
        e.currentField = 1;
        const Step step = tov::runWholeCheck(e);
        // Slot 361, one past the last field, is never filled by the set-up, so text found there
        // counts as a failure just as a stop does.
        if (step != Step::EnterPage || !e.answers[e.pages.fieldCount + 1].empty()) {
            state.SkipWithError("a generated answer failed its check");
            break;
        }
    }
    // The same counters as the other whole checks: the CSV report takes its columns from the first.
    state.counters["stops"] = 0;
    state.counters["fields"] = e.pages.fieldCount;
}
BENCHMARK(wholeCheckWithoutFailures)->Unit(benchmark::kMillisecond);

fs::path sampleDataSet() {
    // The folder is found from the running binary, not the working directory:
    // build/bench_validation leads to build/apps/zru.
    return fs::read_symlink("/proc/self/exe").parent_path() / "apps" / "zru";
}

fs::path sourceTree() {
    if (const char* dir = std::getenv("TOV_SOURCE_DIR")) return dir;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// "field = answer" lines.
void loadSampleAnswers(Engine& e) {
    std::ifstream in(sourceTree() / "tests/validation/fixtures/sample-answers.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find(" = ");
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        // The first " = " divides the line, so an answer may contain another one: "12 = A = B"
        // sets field 12 to "A = B".
        e.answers.set(std::stoi(line.substr(0, equals)), line.substr(equals + 3));
    }
}

void wholeCheckOfTheSample(benchmark::State& state) {
    if (!fs::exists(sampleDataSet() / "INFO")) {
        state.SkipWithError("the sample application is not built (build/apps/zru)");
        return;
    }
    Workbench w(sampleDataSet());
    Engine& e = *w.engine;
    tov::performStep(e, Step::StartUp);
    e.entryMode = tov::EntryMode::Normal;
    const bool withAnswers = state.range(0) != 0;
    if (withAnswers) loadSampleAnswers(e);
    tov::loadPageFieldDefs(e);
    tov::loadPageScreenLines(e);
    tov::paintPage(e);
    e.pageShown = 1;
    int stops = 0;
    for (auto _ : state) {
        e.currentPage = 1;
        e.currentField = 1;
        // Counted afresh in each iteration, so the counter reported at the end is the stops of one
        // pass, not their sum.
        stops = 0;
        Step step = tov::runWholeCheck(e);
        // The limit ends a pass that keeps stopping at the same place; the test after the loop
        // then reports it.
        while (step != Step::EnterPage && stops < 10000) {
            ++stops;
            step = tov::checkPassAcceptField(e);
            // The step returned here decides whether the loop goes on; accepting the field only
            // prepares the engine for it.
            step = tov::resumeCheckPass(e);
        }
        if (step != Step::EnterPage) state.SkipWithError("the pass did not end");
        if (withAnswers && stops > 0) state.SkipWithError("an answer of sample-answers.txt failed");
        e.currentPage = e.pageShown;   // as the page entry would leave it
        // The pass may have ended with another page's definitions loaded. This reload is inside
        // the timed loop, so its cost is part of the result.
        tov::loadPageFieldDefs(e);
    }
    state.counters["stops"] = stops;
    state.counters["fields"] = e.pages.fieldCount;
}
BENCHMARK(wholeCheckOfTheSample)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 8,191 is 2^13 - 1, so a binary search needs at most 13 probes.
constexpr int kTableEntries = 8191;
constexpr int kCodeLength = 4;
constexpr int kDescriptionLength = 6;

// A description field (2) over a code field (1) and its table CODE15.TST.
void buildDescriptionTable(Workbench& w) {
    Engine& e = *w.engine;
    // The first record holds the number of entries, filled to the same 10 bytes as the records
    // after it.
    std::string table = padded(std::to_string(kTableEntries), kCodeLength + kDescriptionLength);
    for (int k = 1; k <= kTableEntries; ++k) {
        char record[16];
        // Records run from "0002D00001" to "3FFED08191". Four hexadecimal digits with leading
        // zeros sort as text in the order of their numbers, and using even codes only leaves a gap
        // after each one.
        std::snprintf(record, sizeof record, "%04XD%05d", k * 2, k);
        table += record;
    }
    writeBytes(w.folder / "CODE15.TST", table);
    e.fileExt = "TST";
    e.pages.pageCount = 1;
    e.pages.fieldCount = 2;
    e.pages.firstField[1] = 1;
    e.pages.lastField[1] = 2;
    // The definitions are set directly, so this engine needs no ENTRY file; index 0 is field 1,
    // the code, and index 1 is field 2, the description.
    e.pageFieldDefs = {tov::parseFieldDefinition(definition(5, 2, kCodeLength, "20", "999")),
                       tov::parseFieldDefinition(definition(5, 10, kDescriptionLength, "06", "00115"))};
    e.currentPage = 1;
    e.pageShown = 1;
    e.entryMode = tov::EntryMode::Checking;
}

void descriptionLookUp(benchmark::State& state) {
    Workbench w({});
    buildDescriptionTable(w);
    Engine& e = *w.engine;
    const bool present = state.range(0) != 0;
    int k = 0;
    for (auto _ : state) {
        // Runs from 1 to 8,191 and then starts again at 1, so the time is an average over the
        // whole table.
        k = k % kTableEntries + 1;
        char code[8];
        // An absent code is odd and falls just after an entry: k = 1 asks for "0003", between
        // "0002" and "0004", and k = 8191 asks for "3FFF", past the end.
        std::snprintf(code, sizeof code, "%04X", present ? k * 2 : k * 2 + 1);
        e.answers.set(1, code);
        e.currentField = 2;
        const auto lookup = tov::lookUpDescription(e, tov::DescriptionCaller::CheckRule);
        if (lookup.found != present) {
            state.SkipWithError("unexpected result of the look-up");
            break;
        }
    }
    state.SetLabel(present ? "codes present" : "codes absent (13 probes each)");
}
BENCHMARK(descriptionLookUp)->Arg(1)->Arg(0);

// The search alone, over the same table in memory.
void searchInMemory(benchmark::State& state) {
    // Index 0 stays unused, so that positions count from 1 as in the table file.
    std::vector<std::string> codes(kTableEntries + 1);
    for (int k = 1; k <= kTableEntries; ++k) {
        char code[8];
        std::snprintf(code, sizeof code, "%04X", k * 2);
        codes[static_cast<std::size_t>(k)] = code;
    }
    int k = 0;
    for (auto _ : state) {
        k = k % kTableEntries + 1;
        // The return type is spelled out because a plain lambda would return a copy, and copying
        // the string would be timed with each probe.
        auto entry = [&codes](int i) -> const std::string& { return codes[static_cast<std::size_t>(i)]; };
        benchmark::DoNotOptimize(tov::searchSortedTable(entry, kTableEntries, codes[static_cast<std::size_t>(k)],
                                                        tov::probeLimit::descriptionTable));
    }
}
BENCHMARK(searchInMemory);

}  // namespace

BENCHMARK_MAIN();
