// answers.txt: "FIELD = answer" lines, a saved application to put on a diskette.
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// Turns each line into a field name with its place and an answer, splitting at the first '=', so
// an answer may itself hold one. A bad line is reported and skipped, and the rest are still read.
std::vector<AnswerLine> readAnswers(const SourceFile& file, Problems& problems) {
    std::vector<AnswerLine> answers;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        auto equals = line.find('=');
        auto words = splitWords(line.substr(0, equals == std::string::npos ? 0 : equals));
        if (equals == std::string::npos || words.size() != 1) {
            addFault(problems, file.name, lineNo, 1, "expected 'FIELD = answer'");
            continue;
        }
        std::string answer = line.substr(equals + 1);
        // Only leading blanks go; trailing ones stay. An answer of nothing but blanks becomes
        // empty and is still kept.
        answer.erase(0, answer.find_first_not_of(' ') == std::string::npos ? answer.size()
                                                                             : answer.find_first_not_of(' '));
        answers.push_back({{words[0].text, {file.name, lineNo, words[0].column}}, answer});
    }
    return answers;
}

}  // namespace tov::datatool
