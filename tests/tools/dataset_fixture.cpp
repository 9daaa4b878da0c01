/*
 * Gives the data set tests their folders and files. Scratch folders live as long as their object,
 * and the fixture and sample folders are both found through sourceTree, so TOV_SOURCE_DIR moves
 * them together. Reads and writes are binary, which keeps line ends and padding exact for byte
 * comparisons.
 */
#include "dataset_fixture.hpp"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace tov::datatool::testing {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, the counter the objects
    // within one process.
    path_ = fs::temp_directory_path() /
            ("tovdata-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // would end the program from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path sourceTree() {
    if (const char* dir = std::getenv("TOV_SOURCE_DIR")) return dir;
    return TOV_SOURCE_TREE;
}

fs::path miniSource() { return sourceTree() / "tests" / "tools" / "fixtures" / "mini"; }

fs::path sampleSource(const std::string& institution) { return sourceTree() / "sample" / institution; }

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace tov::datatool::testing
