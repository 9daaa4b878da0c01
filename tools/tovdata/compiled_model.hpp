#pragma once
// A data set with every field name resolved to its number: what the writer turns into files.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/tovdata/problem.hpp"
#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

struct CompiledField {
    Bracket bracket;
    int prompt = 0;
    int up = 0;    // within the page
    int down = 0;  // within the page
    int jump = 0;  // absolute
    char rule = '0';
    std::string type;    // two digits
    std::string params;  // five characters
    int help = 0;
    std::string example;
};

struct CompiledPage {
    int firstLine = 0, lastLine = 0, firstField = 0, lastField = 0;
    std::string skipItem;
    std::string browse;
    std::vector<ScreenRun> runs;
};

struct PickListIndex {
    std::string code;
    std::string title;
    std::vector<int> shown, returned, jumps;
};

struct CompiledCodeTable {
    std::string number;
    std::vector<int> widths;
    std::vector<std::string> records;  // entries, sorted, without record 1
    std::vector<PickListIndex> lists;
};

struct CompiledPrint {
    std::string choice;
    std::vector<std::string> lines;
};

struct CompiledDataSet {
    InfoSource info;
    int nameFieldA = 0, nameFieldB = 0;
    std::map<int, std::string> messages;
    std::vector<CompiledPage> pages;
    std::vector<CompiledField> fields;  // fields[0] is field 1
    std::vector<HelpTopic> help;        // ascending by number
    std::vector<IntroPage> intro;
    std::vector<std::shared_ptr<const CompiledCodeTable>> codeTables;  // shared with data sets tried against this one
    std::vector<CompiledPrint> prints;
    std::vector<int> map;  // map[j - 1] is the field of common-order slot j
    CheckTablesSource checks;
    std::vector<std::pair<std::string, int>> check1Fields;  // resolved A and B per CHECK1 entry
    bool hasAnswers = false;
    std::vector<std::string> answers;  // answers[f] for f = 0..971
};

// Output file name -> its bytes.
using OutputFiles = std::map<std::string, std::string>;

class FieldNames;

// Resolves names and tests everything the engine relies on; faults go to `problems`.
CompiledDataSet resolveDataSet(const DataSetSource& source, Problems& problems);
// The same with the field names of the source's pages, made by the caller.
CompiledDataSet resolveDataSet(const DataSetSource& source, const FieldNames& names, Problems& problems);

// The data files of a resolved data set.
OutputFiles writeDataSet(const CompiledDataSet& data);

// The groups of data files, each written from its parts of a resolved data set.
enum class DataFiles { info, messages, pages, help, intro, codeTables, prints, checkTables, mapAndAnswers };

// One group of the data files of a resolved data set, put into `files`.
void writeDataFiles(const CompiledDataSet& data, DataFiles group, OutputFiles& files);

}  // namespace tov::datatool
