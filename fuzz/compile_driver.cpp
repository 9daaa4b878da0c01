#include "fuzz/compile_driver.hpp"

#include <functional>
#include <string>

#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/one_source_compiler.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::fuzzing {

namespace {

using datatool::SourceFiles;

const datatool::OneSourceCompiler& sampleCompiled() {
    static const datatool::OneSourceCompiler compiler(datatool::readSourceFiles(TOV_SAMPLE_SOURCE_DIR));
    return compiler;
}

using RecordStart = std::function<bool(const std::string& line)>;

bool isComment(const std::string& line) { return line.empty() || line[0] == '#'; }

// The lines before the first record (comments, a table's directives) begin every piece; each
// piece then has up to `perPiece` records, a record being a line where `starts` holds and the
// lines after it up to the next.
std::vector<std::string> piecesOf(const std::string& bytes, const RecordStart& starts, std::size_t perPiece) {
    std::string header, piece;
    std::size_t records = 0;
    std::vector<std::string> pieces;
    for (const std::string& line : datatool::splitSourceLines(bytes)) {
        if (starts(line) && records++ == perPiece) {
            pieces.push_back(header + piece);
            piece.clear();
            records = 1;
        }
        (records == 0 ? header : piece) += line + "\n";
    }
    pieces.push_back(header + piece);
    return pieces;
}

// Pieces of the long sources of line records; a short one stays whole.
std::vector<std::string> piecesOfSource(const std::string& name, const std::string& bytes) {
    constexpr std::size_t longest = 2000, mostPieces = 6;
    if (bytes.size() <= longest) return {bytes};
    std::vector<std::string> pieces;
    if (name.ends_with(".codes"))
        pieces = piecesOf(bytes, [](const std::string& line) { return !isComment(line) && line[0] != '@'; }, 20);
    else if (name == "help.txt")
        pieces = piecesOf(bytes, [](const std::string& line) { return line.starts_with("@topic"); }, 3);
    else if (name == "messages.txt" || name == "code00.txt" || name == "check1.txt" || name == "answers.txt")
        pieces = piecesOf(bytes, [](const std::string& line) { return !isComment(line); }, 30);
    else
        return {bytes};  // a page or a template reads only whole
    if (pieces.size() > mostPieces) pieces.resize(mostPieces);
    return pieces;
}

}  // namespace

void compileWithSource(std::string_view input) {
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos || newline == 0 || newline > 40) return;
    datatool::Problems problems;
    sampleCompiled().compile(std::string(input.substr(0, newline)), std::string(input.substr(newline + 1)), problems);
}

std::vector<std::pair<std::string, std::string>> compileSeeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const auto& [name, bytes] : datatool::readSourceFiles(TOV_SAMPLE_SOURCE_DIR)) {
        if (name.find('/') != std::string::npos) continue;
        const std::vector<std::string> pieces = piecesOfSource(name, bytes);
        for (std::size_t n = 0; n < pieces.size(); ++n)
            seeds.emplace_back(pieces.size() == 1 ? name : name + "-" + std::to_string(n + 1), name + "\n" + pieces[n]);
    }
    return seeds;
}

}  // namespace tov::fuzzing
