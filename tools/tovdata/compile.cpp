/*
 * Turns a folder of readable sources into the engine's data files. The files are first read into a
 * map in memory, then parsed kind by kind, resolved to numbers, written out as bytes and overlaid
 * with the raw forms. All steps add to one shared problem list, and an error in it stops the work
 * before the next stage, so the output folder is touched only after a compile without errors.
 */
#include "tools/tovdata/compile.hpp"

#include <algorithm>
#include <set>
#include <utility>
#include <system_error>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/raw_forms.hpp"
#include "tools/tovdata/source_kinds.hpp"
#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace fs = std::filesystem;

namespace {

// The error_code form of the iterator makes a folder that is absent, such as an unused raw/, count
// as empty instead of throwing.
void addRegularFiles(const fs::path& dir, const std::string& prefix, SourceFiles& files) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file())
            if (auto bytes = readFileBytes(entry.path())) files[prefix + entry.path().filename().string()] = *bytes;
}

bool writeOutput(const fs::path& output, const OutputFiles& files, Problems& problems) {
    std::error_code error;
    // The result is not looked at here, because a folder that could not be made shows up as a
    // failed write below.
    fs::create_directories(output, error);
    for (const auto& [name, bytes] : files)
        if (!writeFileBytes(output / name, bytes)) {
            addFault(problems, name, 0, 0, "cannot be written to " + output.string());
            return false;
        }
    return true;
}

}  // namespace

DataSetSource readSources(const SourceFiles& sources, const std::string& folder, Problems& problems) {
    DataSetSource source;
    // The outer loop makes the order of kinds win over the order of names. Within a kind the map's
    // text order holds, so "10.page" is read before "2.page".
    for (SourceKind kind : sourceKindsInReadingOrder) {
        bool found = false;
        for (const auto& [name, bytes] : sources)
            if (sourceKindOf(name) == kind) {
                readSourceFile(name, bytes, kind, source, problems);
                found = true;
            }
        if (!found && !requiredFileName(kind).empty())
            addFault(problems, requiredFileName(kind), 0, 0, "missing from the source folder");
        // Pages have no fixed file name to report, so their absence is charged to the folder.
        if (!found && kind == SourceKind::page) addFault(problems, folder, 0, 0, "no *.page file");
    }
    return source;
}

void keepFirstErrorOfEachLine(Problems& problems) {
    std::set<std::pair<std::string, int>> faultyLines;
    std::erase_if(problems, [&](const Problem& problem) {
        if (problem.note || problem.line == 0) return false;
        // insert reports false for a file and line already seen, which removes the later error.
        // Notes and problems without a line are kept.
        return !faultyLines.insert({problem.file, problem.line}).second;
    });
}

SourceFiles readSourceFiles(const fs::path& dir) {
    SourceFiles files;
    addRegularFiles(dir, "", files);
    addRegularFiles(dir / "raw", "raw/", files);
    return files;
}

OutputFiles compileSources(const SourceFiles& sources, const std::string& folder, Problems& problems) {
    DataSetSource read = readSources(sources, folder, problems);
    keepFirstErrorOfEachLine(problems);
    if (hasErrors(problems)) return {};
    CompiledDataSet data = resolveDataSet(read, problems);
    keepFirstErrorOfEachLine(problems);
    if (hasErrors(problems)) return {};
    OutputFiles files = writeDataSet(data);
    // This step can add faults of its own while files is still returned, so compileDataSet tests
    // for errors again before writing.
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
