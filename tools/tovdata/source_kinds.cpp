/*
 * Sorts the files of a source folder into kinds by name and passes each file's text to the reader
 * of its kind. Fixed names are tried first, then the suffixes for pages, code tables and prints.
 * Reading splits the bytes into lines, reports tabs, and stores the result in the DataSetSource
 * that all calls share.
 */
#include "tools/tovdata/source_kinds.hpp"

#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace {

// The name must be longer than the suffix, so a file called just ".page" is no page. This test
// also keeps the subtraction from wrapping around.
bool hasSuffix(const std::string& name, const std::string& suffix) {
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::optional<SourceKind> sourceKindOf(const std::string& name) {
    static const std::pair<const char*, SourceKind> named[] = {
        {"info.txt", SourceKind::info},     {"messages.txt", SourceKind::messages}, {"help.txt", SourceKind::help},
        {"intro.txt", SourceKind::intro},   {"map.txt", SourceKind::map},           {"check1.txt", SourceKind::check1},
        {"check2.txt", SourceKind::check2}, {"check3.txt", SourceKind::check3},     {"code00.txt", SourceKind::code00},
        {"answers.txt", SourceKind::answers}};
    for (const auto& [fileName, kind] : named)
        if (name == fileName) return kind;
    // A name with a folder in it has no kind, so "old/first.page" is not read as a page.
    if (name.find('/') != std::string::npos) return std::nullopt;
    if (hasSuffix(name, ".page")) return SourceKind::page;
    if (hasSuffix(name, ".codes")) return SourceKind::codeTable;
    if (hasSuffix(name, ".print")) return SourceKind::print;
    return std::nullopt;
}

std::string requiredFileName(SourceKind kind) {
    switch (kind) {
    case SourceKind::info: return "info.txt";
    case SourceKind::messages: return "messages.txt";
    case SourceKind::help: return "help.txt";
    // The empty name marks a kind whose absence is no fault.
    default: return {};
    }
}

void readSourceFile(const std::string& name, const std::string& bytes, SourceKind kind, DataSetSource& source,
                    Problems& problems) {
    const SourceFile file{name, splitSourceLines(bytes)};
    reportTabs(file, problems);
    // Pages, code tables and prints are appended, so the order of the calls becomes the page order
    // from which fields are numbered. For the other kinds with a result to assign, a second file
    // would replace the first.
    switch (kind) {
    case SourceKind::info: source.info = readInfo(file, problems); break;
    case SourceKind::messages: source.messages = readMessages(file, problems); break;
    case SourceKind::help: source.help = readHelp(file, problems); break;
    case SourceKind::intro: source.intro = readIntro(file, problems); break;
    case SourceKind::page: source.pages.push_back(readPage(file, problems)); break;
    case SourceKind::codeTable: source.codeTables.push_back(readCodeTable(file, problems)); break;
    case SourceKind::print: source.prints.push_back(readPrint(file, problems)); break;
    case SourceKind::map:
        // The flag tells an empty map file from a missing one: the first leaves all slots at 0,
        // the second gives the identity map.
        source.hasMap = true;
        source.map = readMap(file, problems);
        break;
    case SourceKind::check1: readCheck1(file, source.checks, problems); break;
    case SourceKind::check2: readCheck2(file, source.checks, problems); break;
    case SourceKind::check3: readCheck3(file, source.checks, problems); break;
    case SourceKind::code00: readCode00(file, source.checks, problems); break;
    case SourceKind::answers:
        source.hasAnswers = true;
        source.answers = readAnswers(file, problems);
        break;
    }
}

}  // namespace tov::datatool
