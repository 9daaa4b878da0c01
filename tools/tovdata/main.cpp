// tovdata: compile a data-set source folder, check a data set, decompile one back to sources,
// start a new one, show its pages, or export and verify the saved applications of an office.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/preview/preview_command.hpp"
#include "tools/tovdata/check.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/decompile.hpp"
#include "tools/tovdata/office_command.hpp"
#include "tools/tovdata/skeleton.hpp"

namespace {

constexpr const char* kUsage =
    "usage: tovdata compile SOURCE-DIR OUTPUT-DIR\n"
    "       tovdata check DATA-SET-DIR\n"
    "       tovdata decompile DATA-SET-DIR SOURCE-DIR\n"
    "       tovdata new SOURCE-DIR\n"
    "       tovdata preview SOURCE-OR-DATA-SET [--page N] [--examples] [--to FILE.html|.png|.pdf]\n";
constexpr const char* kOptions = "       tovdata -h | --help | -V | --version\n";
constexpr const char* kVersion = "tovdata 1.0.0\n";

int show(const char* text) {
    std::cout << text;
    return 0;
}

void printUsage(std::ostream& out) { out << kUsage << tov::datatool::kOfficeUsage << kOptions; }

int usageError() {
    printUsage(std::cerr);
    return 2;
}

// The errors first, then the notes, which do not change the exit status.
int report(const tov::datatool::Problems& problems) {
    for (const bool notes : {false, true})
        for (const auto& problem : problems)
            if (problem.note == notes) std::cerr << problem << "\n";
    return hasErrors(problems) ? 1 : 0;
}

// The notes on what is kept raw go to standard output; only faults make it fail.
int decompile(const char* dataSet, const char* sourceDir) {
    auto outcome = tov::datatool::decompileDataSet(dataSet, sourceDir);
    for (const auto& note : outcome.notes) std::cout << note << "\n";
    return report(outcome.faults);
}

std::string counted(int count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// A clean data set (notes at most) ends with one line saying so.
int check(const char* dataSet) {
    tov::datatool::DataSetSize size;
    const int status = report(tov::datatool::checkDataSet(dataSet, size));
    if (status == 0)
        std::cout << "ok: " << counted(size.pages, "page") << ", " << counted(size.fields, "field") << ", "
                  << counted(size.files, "file") << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if ((command == "--help" || command == "-h") && argc == 2) {
        printUsage(std::cout);
        return 0;
    }
    if ((command == "--version" || command == "-V") && argc == 2) return show(kVersion);
    if (command == "compile" && argc == 4) return report(tov::datatool::compileDataSet(argv[2], argv[3]));
    if (command == "check" && argc == 3) return check(argv[2]);
    if (command == "decompile" && argc == 4) return decompile(argv[2], argv[3]);
    if (command == "new" && argc == 3) return report(tov::datatool::writeSkeleton(argv[2]));
    if (command == "preview" && argc >= 3)
        return tov::preview::previewCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    if (tov::datatool::isOfficeCommand(command))
        return tov::datatool::runOfficeCommand(command, std::vector<std::string>(argv + 2, argv + argc));
    return usageError();
}
