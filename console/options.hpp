#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/files.hpp"
#include "console/paper.hpp"

namespace tov::console {

// The command line both programs share: --drive-a DIR and --drive-b DIR (each repeatable),
// --printer FILE or '|COMMAND', --paper letter|a4 (for a PDF printer), -h or --help, -V or
// --version, and for tovzru95 --program DIR; every other word is kept as it stands.
struct Options {
    DriveConfig drives;
    std::string printer = "LPT1.PRN";
    PaperSize paper = PaperSize::Letter;
    bool help = false;
    bool version = false;
    std::vector<std::string> words;   // what is not an option (the monochrome switch lives here)
    std::optional<std::string> error; // a usage error to report
};

// Only the application entry program has a program diskette to name (--program DIR).
enum class Program { ApplicationEntry, EssayEditor };

Options parseOptions(int argc, const char* const* argv, Program program);
std::string usageText(const std::string& name, Program program);

}  // namespace tov::console
