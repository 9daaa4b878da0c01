// tovdata: compile a data-set source folder, or check a data set.
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/tovdata/check.hpp"
#include "tools/tovdata/compile.hpp"

namespace {

int usage() {
    std::cerr << "usage: tovdata compile SOURCE-DIR OUTPUT-DIR\n"
                 "       tovdata check DATA-SET-DIR\n";
    return 2;
}

int report(const tov::datatool::Problems& problems) {
    for (const auto& problem : problems) std::cerr << problem << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "compile" && argc == 4) return report(tov::datatool::compileDataSet(argv[2], argv[3]));
    if (command == "check" && argc == 3) return report(tov::datatool::checkDataSet(argv[2]));
    return usage();
}
