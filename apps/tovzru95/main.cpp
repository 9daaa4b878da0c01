// tovzru95: the application entry program on the terminal.
#include <filesystem>
#include <cstdio>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/installation.hpp"
#include "console/options.hpp"
#include "console/terminal.hpp"
#include "program/run.hpp"
#include "program/startup.hpp"

namespace {

// Turns the command line into one run of the application and an exit status. main() settles
// errors, help and version before the terminal is touched. Otherwise run() calls runOnTerminal(),
// which owns the terminal and the console, and that calls runEntryProgram(). Known exceptions
// become an Outcome on the way up, so main() can print their texts once the terminal object is
// gone.
constexpr const char* kProgram = "tovzru95";
constexpr const char* kVersion = "tovzru95 1.0.0";
constexpr auto kKind = tov::console::Program::ApplicationEntry;

struct Outcome {
    int status = 0;
    std::optional<std::string> fault;   // said on the restored terminal, after "tovzru95: "
    std::string printerFault{};         // the same, for the last print job's failure
};

std::string noInfoHint(const tov::console::Options& options) {
    std::filesystem::path folder = std::filesystem::absolute(options.drives.programDiskette).lexically_normal();
    // A normalized path can end in a slash: "." in /disks/app becomes "/disks/app/", whose
    // filename is empty. Taking the parent drops only that slash, so the message names the folder
    // itself.
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::string problem = "no INFO file in " + folder.string() + ": ";
    if (const auto sample = tov::console::installedSampleApplication())
        return problem + "name the program diskette with --program DIR.\n"
               "  The installed sample application: tovzru95 --program " + sample->string();
    return problem + "start tovzru95 in the folder of a program diskette.\n"
           "  The sample application: `make run` in the source tree, or `cd build/apps/zru && ../../tovzru95`.";
}

// These faults are caught while the console still exists, so the caller can ask the printer for
// its fault even after a failed run.
Outcome runEntryProgram(tov::console::Console& pc, const tov::console::Options& options) {
    try {
        return {tov::runApplication(pc, options.words), std::nullopt};
    } catch (const tov::NoInfoFile&) {
        return {1, noInfoHint(options)};
    } catch (const tov::DataSetError& fault) {
        return {1, std::string("the data set cannot be used: ") + fault.what()};
    }
}

// The terminal is restored when this returns, so a fault is reported on a normal screen.
Outcome runOnTerminal(const tov::console::Options& options) {
    tov::console::TerminalBackend terminal;
    tov::console::Console pc(terminal, options.drives, tov::console::makePrinter(options.printer, options.paper));
    Outcome outcome = runEntryProgram(pc, options);
    // The reason is copied out here because the printer goes away with pc at the return.
    outcome.printerFault = pc.printer().faultReason();
    return outcome;
}

Outcome run(const tov::console::Options& options) {
    try {
        return runOnTerminal(options);
    } catch (const tov::console::NoTerminal& missing) {
        // The terminal and console are built outside runEntryProgram()'s try block, so a missing
        // terminal has to be caught at this level.
        return {1, missing.what()};
    }
}

}  // namespace

int main(int argc, char** argv) {
    const tov::console::Options options = tov::console::parseOptions(argc, argv, kKind);
    // An error is tested first, so a bad command line that also asks for help still ends with
    // status 2 and writes to stderr.
    if (options.error) {
        std::fputs((std::string(kProgram) + ": " + *options.error + "\n" + tov::console::usageText(kProgram, kKind)).c_str(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(tov::console::usageText(kProgram, kKind).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs((std::string(kVersion) + "\n").c_str(), stdout);
        return 0;
    }
    const Outcome outcome = run(options);
    if (outcome.fault) std::fputs((std::string(kProgram) + ": " + *outcome.fault + "\n").c_str(), stderr);
    // A print failure is reported besides any other fault and leaves the exit status as it is.
    if (!outcome.printerFault.empty())
        std::fputs((std::string(kProgram) + ": printing failed: " + outcome.printerFault + "\n").c_str(), stderr);
    return outcome.status;
}
