// Writes the seed corpora of the fuzz targets: write_fuzz_seeds CORPUS-ROOT makes
// CORPUS-ROOT/<target>/ for every target, with the file as delivered with the sample (or the
// filled application, or a short essay) and, for the key targets, the data-file tours as keys.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "fuzz/compile_driver.hpp"
#include "fuzz/data_file_driver.hpp"
#include "fuzz/file_reader_driver.hpp"

namespace fs = std::filesystem;
using namespace tov::fuzzing;

namespace {

void write(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_fuzz_seeds CORPUS-ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    int engineTours = 0, essayTours = 0;
    for (const DataFileTarget& target : dataFileTargets()) {
        write(root / target.id, "delivered", deliveredFile(target));
        if (target.drive == Drive::Program && !target.essay)  // fuzz_decompile: "NAME\n" + the bytes
            write(root / "decompile", target.id, target.file + "\n" + deliveredFile(target));
        for (const KeyScript& tour : target.tours) {
            std::string bytes;
            for (const ScriptItem& item : tour)
                if (auto byte = engineByteOf(item)) bytes += static_cast<char>(*byte);
            write(root / "keys_engine", target.id + "-" + std::to_string(++engineTours), bytes);
        }
        for (const auto& tour : target.essayTours) {
            std::string bytes;
            for (const auto& event : tour)
                for (std::uint8_t byte : essayBytesOf(event)) bytes += static_cast<char>(byte);
            write(root / "keys_essay", target.id + "-" + std::to_string(++essayTours), bytes);
        }
    }
    for (const FileReaderTarget& target : fileReaderTargets()) {
        const std::vector<std::string> seeds = readerSeeds(target);
        for (std::size_t n = 0; n < seeds.size(); ++n)
            write(root / ("read_" + target.id), seeds.size() == 1 ? "delivered" : "delivered-" + std::to_string(n + 1), seeds[n]);
    }
    for (const auto& [seed, bytes] : compileSeeds()) write(root / "compile", seed, bytes);
    std::cout << "seeds written to " << root.string() << "\n";
    return 0;
}
