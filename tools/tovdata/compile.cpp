#include "tools/tovdata/compile.hpp"

#include <algorithm>
#include <set>
#include <utility>
#include <system_error>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/raw_forms.hpp"
#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesWithSuffix(const SourceFiles& sources, const std::string& suffix) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : sources)
        if (name.size() > suffix.size() && name.find('/') == std::string::npos &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    return names;  // the map keeps them sorted
}

std::optional<SourceFile> loadSource(const SourceFiles& sources, const std::string& name, bool required,
                                     Problems& problems) {
    auto found = sources.find(name);
    if (found == sources.end()) {
        if (required) addFault(problems, name, 0, 0, "missing from the source folder");
        return std::nullopt;
    }
    SourceFile file{name, splitSourceLines(found->second)};
    reportTabs(file, problems);
    return file;
}

DataSetSource readSourceFolder(const SourceFiles& dir, const std::string& folder, Problems& problems) {
    DataSetSource source;
    if (auto file = loadSource(dir, "info.txt", true, problems)) source.info = readInfo(*file, problems);
    if (auto file = loadSource(dir, "messages.txt", true, problems)) source.messages = readMessages(*file, problems);
    if (auto file = loadSource(dir, "help.txt", true, problems)) source.help = readHelp(*file, problems);
    if (auto file = loadSource(dir, "intro.txt", false, problems)) source.intro = readIntro(*file, problems);
    for (const auto& name : namesWithSuffix(dir, ".page"))
        if (auto file = loadSource(dir, name, true, problems)) source.pages.push_back(readPage(*file, problems));
    if (source.pages.empty()) addFault(problems, folder, 0, 0, "no *.page file");
    for (const auto& name : namesWithSuffix(dir, ".codes"))
        if (auto file = loadSource(dir, name, true, problems)) source.codeTables.push_back(readCodeTable(*file, problems));
    for (const auto& name : namesWithSuffix(dir, ".print"))
        if (auto file = loadSource(dir, name, true, problems)) source.prints.push_back(readPrint(*file, problems));
    if (auto file = loadSource(dir, "map.txt", false, problems)) {
        source.hasMap = true;
        source.map = readMap(*file, problems);
    }
    if (auto file = loadSource(dir, "check1.txt", false, problems)) readCheck1(*file, source.checks, problems);
    if (auto file = loadSource(dir, "check2.txt", false, problems)) readCheck2(*file, source.checks, problems);
    if (auto file = loadSource(dir, "check3.txt", false, problems)) readCheck3(*file, source.checks, problems);
    if (auto file = loadSource(dir, "code00.txt", false, problems)) readCode00(*file, source.checks, problems);
    if (auto file = loadSource(dir, "answers.txt", false, problems)) {
        source.hasAnswers = true;
        source.answers = readAnswers(*file, problems);
    }
    return source;
}

// The first error of a line is the one to mend; those after it mostly follow from it (a tab
// shifts every column after it, an unknown name leaves a reference empty).
void keepFirstErrorOfEachLine(Problems& problems) {
    std::set<std::pair<std::string, int>> faultyLines;
    std::erase_if(problems, [&](const Problem& problem) {
        if (problem.note || problem.line == 0) return false;
        return !faultyLines.insert({problem.file, problem.line}).second;
    });
}

void addRegularFiles(const fs::path& dir, const std::string& prefix, SourceFiles& files) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file())
            if (auto bytes = readFileBytes(entry.path())) files[prefix + entry.path().filename().string()] = *bytes;
}

bool writeOutput(const fs::path& output, const OutputFiles& files, Problems& problems) {
    std::error_code error;
    fs::create_directories(output, error);
    for (const auto& [name, bytes] : files)
        if (!writeFileBytes(output / name, bytes)) {
            addFault(problems, name, 0, 0, "cannot be written to " + output.string());
            return false;
        }
    return true;
}

}  // namespace

SourceFiles readSourceFiles(const fs::path& dir) {
    SourceFiles files;
    addRegularFiles(dir, "", files);
    addRegularFiles(dir / "raw", "raw/", files);
    return files;
}

OutputFiles compileSources(const SourceFiles& sources, const std::string& folder, Problems& problems) {
    DataSetSource read = readSourceFolder(sources, folder, problems);
    keepFirstErrorOfEachLine(problems);
    if (hasErrors(problems)) return {};
    CompiledDataSet data = resolveDataSet(read, problems);
    keepFirstErrorOfEachLine(problems);
    if (hasErrors(problems)) return {};
    OutputFiles files = writeDataSet(data);
    applyRawForms(sources, files, problems);
    return files;
}

Problems compileDataSet(const fs::path& source, const fs::path& output) {
    Problems problems;
    if (!fs::is_directory(source)) {
        addFault(problems, source.string(), 0, 0, "is not a source folder");
        return problems;
    }
    OutputFiles files = compileSources(readSourceFiles(source), source.filename().string(), problems);
    if (!hasErrors(problems)) writeOutput(output, files, problems);
    return problems;
}

}  // namespace tov::datatool
