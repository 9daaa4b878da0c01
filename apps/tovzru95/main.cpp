// tovzru95: the application entry program on the terminal.
#include <iostream>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/options.hpp"
#include "console/terminal.hpp"
#include "program/run.hpp"
#include "program/startup.hpp"

namespace {

constexpr const char* kProgram = "tovzru95";
constexpr const char* kVersion = "tovzru95 1.0.0";

struct Outcome {
    int status = 0;
    std::optional<std::string> dataSetFault;
};

// The terminal is restored when this returns, so a fault is reported on a normal screen.
Outcome runOnTerminal(const tov::console::Options& options) {
    tov::console::TerminalBackend terminal;
    tov::console::Console pc(terminal, options.drives, tov::console::makePrinter(options.printer, options.paper));
    try {
        return {tov::runApplication(pc, options.words), std::nullopt};
    } catch (const tov::DataSetError& fault) {
        return {1, fault.what()};
    }
}

}  // namespace

int main(int argc, char** argv) {
    const tov::console::Options options = tov::console::parseOptions(argc, argv);
    if (options.error) {
        std::cerr << kProgram << ": " << *options.error << "\n" << tov::console::usageText(kProgram);
        return 2;
    }
    if (options.help) {
        std::cout << tov::console::usageText(kProgram);
        return 0;
    }
    if (options.version) {
        std::cout << kVersion << "\n";
        return 0;
    }
    const Outcome outcome = runOnTerminal(options);
    if (outcome.dataSetFault)
        std::cerr << kProgram << ": the data set cannot be used: " << *outcome.dataSetFault << "\n";
    return outcome.status;
}
