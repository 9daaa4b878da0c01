#pragma once
// The readers of the source files, one per kind of file (see FORMAT.md).

#include <string>
#include <vector>

#include "tools/tovdata/problem.hpp"
#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

// A source file split into lines; line numbers are 1-based.
struct SourceFile {
    std::string name;
    std::vector<std::string> lines;
};

// A blank-separated word of a line and the column where it starts.
struct Word {
    std::string text;
    int column = 0;
};

std::vector<Word> splitWords(const std::string& line);

// The text after the first `count` words of the line, leading blanks dropped.
std::string restAfterWords(const std::string& line, int count);

// A blank line, or one whose first non-blank character is "#".
bool isCommentOrBlank(const std::string& line);

// A field name: an upper-case letter followed by upper-case letters, digits and "_".
bool isFieldName(const std::string& text);

void addFault(Problems& problems, const std::string& file, int line, int column, std::string message);
// Worth knowing, harms nothing: the source still compiles.
void addNote(Problems& problems, const std::string& file, int line, int column, std::string message);

// Reports every tab character of the file; columns would be ambiguous.
void reportTabs(const SourceFile& file, Problems& problems);

InfoSource readInfo(const SourceFile& file, Problems& problems);
MessageSource readMessages(const SourceFile& file, Problems& problems);
PageSource readPage(const SourceFile& file, Problems& problems);
std::vector<HelpTopic> readHelp(const SourceFile& file, Problems& problems);
std::vector<IntroPage> readIntro(const SourceFile& file, Problems& problems);
CodeTableSource readCodeTable(const SourceFile& file, Problems& problems);
PrintSource readPrint(const SourceFile& file, Problems& problems);
std::vector<MapLine> readMap(const SourceFile& file, Problems& problems);
void readCheck1(const SourceFile& file, CheckTablesSource& checks, Problems& problems);
void readCheck2(const SourceFile& file, CheckTablesSource& checks, Problems& problems);
void readCheck3(const SourceFile& file, CheckTablesSource& checks, Problems& problems);
void readCode00(const SourceFile& file, CheckTablesSource& checks, Problems& problems);
std::vector<AnswerLine> readAnswers(const SourceFile& file, Problems& problems);

}  // namespace tov::datatool
