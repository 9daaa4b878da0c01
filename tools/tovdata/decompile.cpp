/*
 * Turns data files back into readable sources and proves the result by compiling it again. The
 * sources are built from a shared context, mended until the compiler accepts them, or replaced by
 * a minimal skeleton. Each data file that the compiled result does not match byte for byte is then
 * added in raw form, so an imperfect readable source costs readability but not data. The folder
 * function only checks the folders, loads the files and writes the sources.
 */
#include "tools/tovdata/decompile.hpp"

#include <system_error>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/raw_forms.hpp"
#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace fs = std::filesystem;

namespace {

constexpr int repairRounds = 6;

// The order matters: the first four calls work on the context alone and come before the calls that
// also fill the sources, which are handed the same context.
SourceTexts readableSources(DecompileContext& context) {
    SourceTexts sources;
    readExtension(context);
    readPageTable(context);
    readFieldDefinitions(context);
    nameFields(context);
    decompileMessages(context, sources);
    decompileHelp(context, sources);
    decompileInfo(context, sources);
    decompileIntro(context, sources);
    decompilePages(context, sources);
    decompileCodeTables(context, sources);
    decompileCheckTables(context, sources);
    decompilePrints(context, sources);
    decompileMapAndAnswers(context, sources);
    return sources;
}

// Sources that always compile: one page with one field. The raw forms then carry every file.
SourceTexts skeletonSources(const std::string& ext) {
    // These texts depend on each other: name-fields 1 1 points at the only field, and that field's
    // line uses prompt 4 and help topic 1, the numbers given in messages.txt and help.txt. Change
    // one and its partner has to follow.
    return {{"info.txt", "extension " + ext + "\nname-fields 1 1\n"},
            {"messages.txt", "4\n"},
            {"help.txt", "@topic 1\n"},
            {"01.page", "@screen\n[_]\n@fields\nFIELD@1 4 - - - 0 00 999 1\n"}};
}

// The field line with every cross-reference taken out: the field keeps its name and its bracket.
std::string plainFieldLine(const std::string& line, int safePrompt, int safeTopic) {
    auto words = splitWords(line);
    // The nine words are the name, the prompt and the seven up to the help topic, so whatever
    // follows them is the example, which is kept. The caller must pass a line with at least one
    // word.
    std::string example = restAfterWords(line, 9);
    return words[0].text + " " + std::to_string(safePrompt) + " - - - 0 00 999 " + std::to_string(safeTopic) +
           (example.empty() ? "" : " " + example);
}

bool isFieldLine(const std::vector<std::string>& lines, std::size_t k) {
    // Looks upwards from the line before k for the nearest one that starts with '@'; only lines
    // under "@fields" count. The index is tested before it is lowered, so k = 0 ends the loop at
    // once.
    for (std::size_t i = k; i-- > 0;)
        if (!lines[i].empty() && lines[i][0] == '@') return lines[i] == "@fields" && !isCommentOrBlank(lines[k]);
    return false;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Takes out what a compiler fault points at: a field's references, a skip rule, or a whole
// optional source (its data files then stay raw). False when the fault is in a required source.
bool repair(SourceTexts& sources, const Problem& fault, const DecompileContext& context, Problems& notes) {
    auto found = sources.find(fault.file);
    // Faults that name no source, such as one charged to the folder, cannot be mended.
    if (found == sources.end()) return false;
    const std::string& file = fault.file;
    if (endsWith(file, ".page")) {
        auto lines = splitSourceLines(found->second);
        // Faults count lines from 1. Lines are replaced one for one and none is added or removed,
        // so the other faults of the same round still point at the right lines.
        std::size_t k = static_cast<std::size_t>(fault.line) - 1;
        if (fault.line < 1 || k >= lines.size()) return false;
        if (isFieldLine(lines, k))
            lines[k] = plainFieldLine(lines[k], context.safePrompt, context.safeTopic);
        else if (lines[k].rfind("skip", 0) == 0)
            lines[k] = "# " + lines[k];
        else
            return false;
        notes.push_back(noteOn(file, fault.line, "shown without its references: " + fault.message));
        found->second = joinLines(lines);
        return true;
    }
    bool optional = endsWith(file, ".codes") || endsWith(file, ".print") || file == "intro.txt" || file == "map.txt" ||
                    file == "answers.txt" || file == "check1.txt" || file == "check2.txt" || file == "check3.txt" ||
                    file == "code00.txt";
    if (!optional) return false;
    notes.push_back(noteOn(file, fault.line, "left out, its data files kept raw: " + fault.message));
    sources.erase(found);
    return true;
}

// The readable sources, mended until they compile, or the skeleton when they cannot be mended.
OutputFiles compileMended(SourceTexts& sources, const DecompileContext& context, Problems& notes) {
    // Several rounds are needed because compileSources stops after reading when that gives errors:
    // faults in resolving names appear only once the reading faults are gone. The sources are
    // changed in place, so on return they are the ones the returned files were compiled from.
    for (int round = 0; round < repairRounds; ++round) {
        // A fresh list each round, or the errors already mended would still count.
        Problems faults;
        OutputFiles files = compileSources(sources, "sources", faults);
        if (!hasErrors(faults)) return files;
        bool mended = true;
        for (const auto& fault : faults)
            if (!fault.note) mended = mended && repair(sources, fault, context, notes);
        if (!mended) break;
    }
    notes.push_back(noteOn("sources", 0, "the readable sources would not compile; every data file is kept raw"));
    sources = skeletonSources(context.ext);
    Problems faults;
    return compileSources(sources, "sources", faults);
}

// Names the first differing byte, counted from 1: ABCD against ABXD gives "byte 3 of 4".
std::string whereTheyDiffer(const std::string& original, const std::string& compiled) {
    std::size_t at = 0;
    while (at < original.size() && at < compiled.size() && original[at] == compiled[at]) ++at;
    return "byte " + std::to_string(at + 1) + " of " + std::to_string(original.size());
}

}  // namespace

SourceFiles decompileFiles(const OutputFiles& dataSet, Problems& notes) {
    DecompileContext context(dataSet, notes);
    SourceTexts sources = readableSources(context);
    // Compiled before any raw form is added, so the comparison below shows what the readable
    // sources give by themselves.
    OutputFiles compiled = compileMended(sources, context, notes);
    SourceFiles result(sources.begin(), sources.end());
    for (const auto& [name, bytes] : dataSet) {
        auto found = compiled.find(name);
        if (found != compiled.end() && found->second == bytes) continue;
        std::string why = found == compiled.end()
                              ? "no readable source gives this file"
                              : "differs from its readable source at " + whereTheyDiffer(bytes, found->second);
        notes.push_back(noteOn(name, 0, why + "; kept as " + rawFolderPrefix + name));
        result[rawFolderPrefix + name] = bytes;
    }
    std::string absent;
    // The reverse comparison: files that the sources produce but the data set lacks are listed by
    // name, one per line, as there are no bytes to keep.
    for (const auto& [name, bytes] : compiled)
        if (!dataSet.count(name)) {
            notes.push_back(noteOn(name, 0, "the data set has no such file; listed in " + absentListName));
            absent += name + "\n";
        }
    if (!absent.empty())
        result[absentListName] = "# data files the sources give but the data set does not have\n" + absent;
    return result;
}

DecompileReport decompileDataSet(const fs::path& dataSet, const fs::path& sourceDir) {
    DecompileReport report;
    std::error_code error;
    if (!fs::is_directory(dataSet, error)) {
        report.faults.push_back({dataSet.string(), 0, 0, "is not a data-set folder"});
        return report;
    }
    // A folder that does not exist yet is accepted, so existence is tested before emptiness.
    if (fs::exists(sourceDir, error) && !fs::is_empty(sourceDir, error)) {
        report.faults.push_back(
            {sourceDir.string(), 0, 0, "is not empty; decompile writes into a new or empty folder"});
        return report;
    }
    OutputFiles files;
    for (const auto& entry : fs::directory_iterator(dataSet, error)) {
        std::string name = entry.path().filename().string();
        // Subfolders and files that cannot be read end up without bytes; they are noted and the
        // rest goes on.
        auto bytes = entry.is_regular_file() ? readFileBytes(entry.path()) : std::nullopt;
        if (bytes)
            files[name] = *bytes;
        else
            report.notes.push_back(noteOn(name, 0, "not a readable data file; left out"));
    }
    SourceFiles sources = decompileFiles(files, report.notes);
    for (const auto& [name, bytes] : sources) {
        // Names such as "raw/NAME" need their subfolder first. If it cannot be made, the write
        // below fails and is reported, and the remaining files are still tried.
        fs::create_directories((sourceDir / name).parent_path(), error);
        if (!writeFileBytes(sourceDir / name, bytes)) report.faults.push_back({name, 0, 0, "cannot be written"});
    }
    return report;
}

}  // namespace tov::datatool
