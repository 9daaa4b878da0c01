/*
 * Splits source lines into words with their columns, tests lines and names, and collects the
 * problems found on the way. Word columns are 1-based and the faults carry them on unchanged, so a
 * message points at the spot an editor shows. Only the space character separates words, which is
 * why tabs get a check of their own.
 */
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

std::vector<Word> splitWords(const std::string& line) {
    std::vector<Word> words;
    std::string::size_type i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        auto start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        words.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
    }
    return words;
}

std::string restAfterWords(const std::string& line, int count) {
    std::string::size_type i = 0;
    for (int word = 0; word < count; ++word) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    while (i < line.size() && line[i] == ' ') ++i;
    // With fewer than count words, i stops at the line's length and substr returns an empty string
    // instead of throwing. Blanks at the end of the line are kept.
    return line.substr(i);
}

bool isCommentOrBlank(const std::string& line) {
    auto first = line.find_first_not_of(' ');
    return first == std::string::npos || line[first] == '#';
}

bool isFieldName(const std::string& text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'Z') return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void addFault(Problems& problems, const std::string& file, int line, int column, std::string message) {
    problems.push_back({file, line, column, std::move(message)});
}

void addNote(Problems& problems, const std::string& file, int line, int column, std::string message) {
    // The last true marks a note; addFault leaves that member at its default.
    problems.push_back({file, line, column, std::move(message), true});
}

void reportTabs(const SourceFile& file, Problems& problems) {
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        // Only the first tab of a line is reported, so a line adds at most one fault.
        auto tab = file.lines[i].find('\t');
        if (tab != std::string::npos)
            addFault(problems, file.name, static_cast<int>(i) + 1, static_cast<int>(tab) + 1,
                     "tab character; use blanks so that columns are unambiguous");
    }
}

}  // namespace tov::datatool
