/*
 * Builds a console and an engine over a fresh set of drives, replays scripted keys through them
 * and reads back the screen. Both constructors first fill the program diskette, by compiling a
 * source or copying a finished data set, and then share buildConsole. Whether memory_ is null
 * decides where the drives live: null means host folders below root_, otherwise root_ is a path
 * inside the memory volume. Keys are queued before run or runFrom, which turn the exceptions that
 * stop a script into an Ending; the screen readers then look at the console as the run left it.
 */
#include "support/engine_harness.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "console/backend.hpp"
#include "console/printer.hpp"
#include "program/run.hpp"
#include "tools/tovdata/compile.hpp"

namespace tov::testing {

namespace {

// Every file and folder below `from` on the host, into `to` in memory.
void copyIntoMemory(const std::filesystem::path& from, console::MemoryVolume& memory, const std::filesystem::path& to) {
    // Made before the loop so that an empty source still gives a folder. The iterator yields a
    // folder ahead of its contents, so the parent of a file is there when the file is put.
    memory.makeFolder(to);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path there = to / std::filesystem::relative(entry.path(), from);
        if (entry.is_directory()) memory.makeFolder(there);
        else if (entry.is_regular_file()) memory.put(there, readFile(entry.path().parent_path(), entry.path().filename().string()));
    }
}

std::shared_ptr<console::MemoryVolume> memoryUnless(bool onHost) {
    return onHost ? nullptr : std::make_shared<console::MemoryVolume>();
}

// The faults of a source the compiler refuses, as one text; empty when it compiled.
std::string compileInto(const std::filesystem::path& source, const std::filesystem::path& output) {
    const datatool::Problems problems = datatool::compileDataSet(source, output);
    // Problems that are not errors count as compiled and are dropped here; once there is an error,
    // the text lists them along with it.
    if (!datatool::hasErrors(problems)) return {};
    std::ostringstream faults;
    faults << "the fixture " << source.string() << " does not compile:";
    for (const datatool::Problem& problem : problems) faults << "\n  " << problem;
    return faults.str();
}

}  // namespace

// The members are initialised in the order the class declares them, and root_ and programDiskette_
// both read memory_, so memory_ has to stay declared first.
EngineHarness::EngineHarness(const std::filesystem::path& fixtureSource, HarnessSetup setup)
    : memory_(memoryUnless(setup.onHost)),
      root_(memory_ ? std::filesystem::path("/harness") : makeTemporaryFolder("tov-harness")),
      programDiskette_(root_ / "program", memory_) {
    // The compiler writes to the host: into a folder of its own when the drives are in memory.
    const std::filesystem::path compiled = memory_ ? makeTemporaryFolder("tov-harness-compiled") : root_ / "program";
    const std::string faults = compileInto(fixtureSource, compiled);
    std::error_code ignored;
    // On the host the compiler has already written straight into the program folder. In memory its
    // output is copied over, and the temporary folder goes whether or not the source compiled.
    if (memory_) {
        if (faults.empty()) copyIntoMemory(compiled, *memory_, programDiskette_.pathOnVolume());
        std::filesystem::remove_all(compiled, ignored);
    }
    if (!faults.empty()) {   // a constructor that throws runs no destructor: tidy up first
        if (!memory_) std::filesystem::remove_all(root_, ignored);
        throw std::runtime_error(faults);
    }
    buildConsole(setup);
}

// On the host, root_ is new and has no program folder yet; the recursive copy creates it.
EngineHarness::EngineHarness(const CompiledDataSet& dataSet, HarnessSetup setup)
    : memory_(memoryUnless(setup.onHost)),
      root_(memory_ ? std::filesystem::path("/harness") : makeTemporaryFolder("tov-harness")),
      programDiskette_(root_ / "program", memory_) {
    if (memory_)
        copyIntoMemory(dataSet.folder, *memory_, programDiskette_.pathOnVolume());
    else
        std::filesystem::copy(dataSet.folder, root_ / "program", std::filesystem::copy_options::recursive);
    buildConsole(setup);
}

EngineHarness::~EngineHarness() {
    // The engine was built on a reference to the console, so it has to go first.
    engine_.reset();
    console_.reset();   // closes the files before their folders go
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // test program from a destructor.
    std::error_code ignored;
    if (!memory_) std::filesystem::remove_all(root_, ignored);
}

std::vector<DriveFolder> EngineHarness::makeDiskettes(char drive, int count) {
    std::vector<DriveFolder> diskettes;
    for (int k = 0; k < count; ++k) {
        // Folders are numbered from 1: drive A with a count of 2 gives drive-A-1 and drive-A-2. A
        // count of 0 gives an empty list.
        const std::filesystem::path folder = root_ / (std::string("drive-") + drive + "-" + std::to_string(k + 1));
        if (memory_) memory_->makeFolder(folder);
        else std::filesystem::create_directories(folder);
        diskettes.emplace_back(folder, memory_);
    }
    return diskettes;
}

void EngineHarness::buildConsole(const HarnessSetup& setup) {
    // Drive A gets at least one diskette because driveA() takes front() unchecked. Drive B may
    // stay empty, and driveB() throws for that.
    disketteA_ = makeDiskettes('A', std::max(1, setup.diskettesInA));
    disketteB_ = makeDiskettes('B', setup.diskettesInB);
    console::DriveConfig drives;
    drives.programDiskette = programDiskette_.pathOnVolume();
    for (const DriveFolder& diskette : disketteA_) drives.disketteA.push_back(diskette.pathOnVolume());
    for (const DriveFolder& diskette : disketteB_) drives.disketteB.push_back(diskette.pathOnVolume());
    drives.volume = memory_;
    auto printer = std::make_unique<console::CapturePrinter>();
    // Taken before the move hands the printer to the console; the pointer is good for as long as
    // console_ lives.
    printer_ = printer.get();
    console_ = std::make_unique<console::Console>(backend_, drives, std::move(printer), 1995);
    engine_ = std::make_unique<Engine>(*console_);
    // The engine is built without the command words, so they have to be in place before a run
    // begins.
    engine_->commandWords = setup.commandWords;
}

// The conversion to a path and operator/ both come through here, so a memory harness fails at the
// first std::filesystem use of a drive.
const std::filesystem::path& DriveFolder::hostPath() const {
    if (memory_)
        throw std::logic_error("the harness keeps its drives in memory (" + path_.string() +
                               "): HarnessSetup{.onHost = true} puts them on the host");
    return path_;
}

const DriveFolder& EngineHarness::driveB() const {
    if (disketteB_.empty()) throw std::logic_error("this harness has no diskette in drive B:");
    return disketteB_.front();
}

void EngineHarness::press(const console::Key& key, int times) {
    for (int k = 0; k < times; ++k) backend_.press(key);
}

EngineHarness::Ending EngineHarness::run() { return runFrom(Step::StartUp); }

// Leaves the console and engine as they stood when the script stopped, so a test can inspect a
// half-finished screen. Exceptions other than these two pass through to the test.
EngineHarness::Ending EngineHarness::runFrom(Step first) {
    try {
        runSteps(*engine_, first);
        return Ending::Finished;
    } catch (const console::ScriptEnded&) {
        return Ending::ScriptEnded;
    } catch (const console::TerminalGone&) {
        return Ending::TerminalGone;
    }
}

// The program gets the console and the command words but not engine_, so engine() does not show
// the answers of such a run.
int EngineHarness::runApplication() { return tov::runApplication(*console_, engine_->commandWords); }

std::string EngineHarness::row(int r) const { return console_->screen().rowText(r); }

std::string EngineHarness::text(int r, int c, int length) const {
    return console_->screen().text(r, c, length);
}

char EngineHarness::characterAt(int r, int c) const {
    return static_cast<char>(console_->screen().cell(r, c).character);
}

console::Colour EngineHarness::colourAt(int r, int c) const { return console_->screen().cell(r, c).colour; }

std::string EngineHarness::screenDump() const {
    std::string dump;
    for (int r = 1; r <= console::kRows; ++r) {
        // Rows count from 1; a blank before one-digit numbers keeps the bars aligned.
        dump += (r < 10 ? " " : "") + std::to_string(r) + "|" + row(r) + "|\n";
    }
    return dump;
}

bool EngineHarness::screenShows(std::string_view text) const {
    for (int r = 1; r <= console::kRows; ++r) {
        // Looks within one row at a time: a text that runs on into the next row is not found.
        if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace tov::testing
