#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/engine.hpp"

namespace tov::testing {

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
    console::CapturePrinter* printer;   // owned by the console
    console::Console console;
    Engine engine;
};

}  // namespace tov::testing
