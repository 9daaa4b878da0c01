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

std::vector<std::filesystem::path> makeDiskettes(const std::filesystem::path& root, char drive, int count) {
    std::vector<std::filesystem::path> diskettes;
    for (int k = 0; k < count; ++k) {
        diskettes.push_back(root / (std::string("drive-") + drive + "-" + std::to_string(k + 1)));
        std::filesystem::create_directories(diskettes.back());
    }
    return diskettes;
}

// The faults of a source the compiler refuses, as one text; empty when it compiled.
std::string compileInto(const std::filesystem::path& source, const std::filesystem::path& output) {
    const datatool::Problems problems = datatool::compileDataSet(source, output);
    if (!datatool::hasErrors(problems)) return {};
    std::ostringstream faults;
    faults << "the fixture " << source.string() << " does not compile:";
    for (const datatool::Problem& problem : problems) faults << "\n  " << problem;
    return faults.str();
}

}  // namespace

EngineHarness::EngineHarness(const std::filesystem::path& fixtureSource, HarnessSetup setup)
    : root_(makeTemporaryFolder("tov-harness")), programDiskette_(root_ / "program") {
    const std::string faults = compileInto(fixtureSource, programDiskette_);
    if (!faults.empty()) {   // a constructor that throws runs no destructor: tidy up first
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        throw std::runtime_error(faults);
    }
    buildConsole(setup);
}

EngineHarness::EngineHarness(const CompiledDataSet& dataSet, HarnessSetup setup)
    : root_(makeTemporaryFolder("tov-harness")), programDiskette_(root_ / "program") {
    std::filesystem::copy(dataSet.folder, programDiskette_, std::filesystem::copy_options::recursive);
    buildConsole(setup);
}

EngineHarness::~EngineHarness() {
    engine_.reset();
    console_.reset();   // closes the files before their folders go
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void EngineHarness::buildConsole(const HarnessSetup& setup) {
    disketteA_ = makeDiskettes(root_, 'A', std::max(1, setup.diskettesInA));
    disketteB_ = makeDiskettes(root_, 'B', setup.diskettesInB);
    console::DriveConfig drives;
    drives.programDiskette = programDiskette_;
    drives.disketteA = disketteA_;
    drives.disketteB = disketteB_;
    auto printer = std::make_unique<console::CapturePrinter>();
    printer_ = printer.get();
    console_ = std::make_unique<console::Console>(backend_, drives, std::move(printer), 1995);
    engine_ = std::make_unique<Engine>(*console_);
    engine_->commandWords = setup.commandWords;
}

const std::filesystem::path& EngineHarness::driveB() const {
    if (disketteB_.empty()) throw std::logic_error("this harness has no diskette in drive B:");
    return disketteB_.front();
}

void EngineHarness::press(const console::Key& key, int times) {
    for (int k = 0; k < times; ++k) backend_.press(key);
}

EngineHarness::Ending EngineHarness::run() { return runFrom(Step::StartUp); }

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
        dump += (r < 10 ? " " : "") + std::to_string(r) + "|" + row(r) + "|\n";
    }
    return dump;
}

bool EngineHarness::screenShows(std::string_view text) const {
    for (int r = 1; r <= console::kRows; ++r) {
        if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace tov::testing
