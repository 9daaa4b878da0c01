#pragma once
// What the decompiler's steps share: the files of the data set, what the first steps learnt of it
// (extension, page table, field definitions, field names), and the notes on what the readable
// sources cannot say.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// Source file name -> its text (LF line ends).
using SourceTexts = std::map<std::string, std::string>;

class DecompileContext {
public:
    DecompileContext(const OutputFiles& dataSet, Problems& notes);

    // The bytes of the data file named as DOS would find it (letter case ignored).
    std::optional<std::string> file(const std::string& name) const;
    std::string named(const std::string& stem) const { return stem + "." + ext; }
    // A data file's lines, each taken up to CR LF (or a bare LF), as the programs read them.
    std::vector<std::string> lines(const std::string& name) const;
    // The list items of a sequential data file, as one list read after another gives them.
    std::vector<std::string> listItems(const std::string& name) const;

    // A note on what a readable source cannot say: the data file keeps its raw form.
    void note(const std::string& file, int record, const std::string& message);

    // The field's name when it is a field of the application, else the number as it stands.
    std::string fieldReference(int field) const;
    // A field definition item read as a number (columns 1-based), 0 when there is none.
    int entryNumber(int field, int from, int length) const;
    const std::string& entry(int field) const { return entries[field - 1]; }

    const OutputFiles& dataSet;
    std::string ext;
    int fieldCount = 0;
    std::vector<PageRange> pages;
    std::vector<std::string> entries;     // entries[f - 1]: 32 characters, blank-padded when short
    std::vector<std::string> fieldNames;  // fieldNames[f - 1]
    std::set<int> promptsUsed, topicsUsed;
    int safePrompt = 0, safeTopic = 0;  // numbers the sources can always name

private:
    Problems& notes_;
    std::map<std::string, std::string> byDosName_;
};

// A note of the decompiler on a data file (its record, 0 for the whole file) or a source.
Problem noteOn(const std::string& file, int record, std::string message);

// Text safe for one source line: tabs, CR and LF become blanks (noted when found).
std::string oneLine(DecompileContext& context, const std::string& text, const std::string& file, int record);
std::string rightTrimmed(const std::string& text);
// The numeric value of a text as the programs read it, held within +-10^9 so that it counts safely.
int numberIn(const std::string& text);
// The first words of a text in lower case joined by "-", for a source file name ("home-address").
std::string fileNameWords(const std::string& text);

// The readable sources of each kind of data file.
void decompileInfo(DecompileContext& context, SourceTexts& sources);
void readExtension(DecompileContext& context);
void readPageTable(DecompileContext& context);
void readFieldDefinitions(DecompileContext& context);
void nameFields(DecompileContext& context);
void decompileMessages(DecompileContext& context, SourceTexts& sources);
void decompileHelp(DecompileContext& context, SourceTexts& sources);
void decompileIntro(DecompileContext& context, SourceTexts& sources);
void decompilePages(DecompileContext& context, SourceTexts& sources);
void decompileCodeTables(DecompileContext& context, SourceTexts& sources);
void decompileCheckTables(DecompileContext& context, SourceTexts& sources);
void decompilePrints(DecompileContext& context, SourceTexts& sources);
void decompileMapAndAnswers(DecompileContext& context, SourceTexts& sources);

}  // namespace tov::datatool
