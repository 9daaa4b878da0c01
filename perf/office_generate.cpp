// A generated admissions office for the office benchmark (perf/office.sh): COUNT diskettes of the
// sample application below ROOT, every PLANT-EVERY-th with one planted failure, and
// ROOT/planted.csv listing those failures as "path,page,field,message", sorted.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/office_generator.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: office_generate ROOT COUNT PLANT-EVERY\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const int count = std::stoi(argv[2]), plantEvery = std::stoi(argv[3]);
    tov::testing::writeGeneratedOffice(root, count, plantEvery);

    std::vector<std::string> planted;
    for (int i = 0; i < count; ++i) {
        const auto application = tov::testing::generatedApplication(i, plantEvery);
        if (!application.planted) continue;
        const auto& p = *application.planted;
        planted.push_back((root / application.folder / "APP95.ZRU").generic_string() + "," + std::to_string(p.page) +
                          "," + std::to_string(p.field) + "," + p.message);
    }
    std::sort(planted.begin(), planted.end());
    std::ofstream out(root / "planted.csv");
    for (const std::string& line : planted) out << line << "\n";
    return 0;
}
