#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/engine.hpp"

namespace tov::testing {

// A printer that keeps every byte and can fail at one chosen send, as a printer that runs
// out of paper in the middle of a job.
class StumblingPrinter : public console::CapturePrinter {
public:
    void failAtSend(int sendNumber, int errorNumber);
    void send(std::string_view bytes) override;

private:
    int sends_ = 0;
    int failingSend_ = 0;
    int errorNumber_ = 0;
};

// An engine on the headless console whose program diskette is a fresh temporary folder, for
// driving the print engine without a data set. The extension is "TST".
class PrintConsole {
public:
    PrintConsole();
    ~PrintConsole();

    void writeFile(std::string_view name, std::string_view bytes);
    const std::string& printed() const { return printer->bytes(); }

    std::filesystem::path directory;
    console::HeadlessBackend backend;
    StumblingPrinter* printer;   // owned by the console
    console::Console console;
    Engine engine;
};

}  // namespace tov::testing
