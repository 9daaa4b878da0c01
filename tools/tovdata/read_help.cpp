// help.txt: "@topic N TITLE" lines, each followed by the topic's text lines.
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// Lines are collected under the topic opened last. A faulty @topic line opens none, so the text
// after it still goes to the topic before.
std::vector<HelpTopic> readHelp(const SourceFile& file, Problems& problems) {
    std::vector<HelpTopic> topics;
    // Indexed directly by topic number; the check of the header keeps that number within 1 to 999.
    std::vector<bool> seen(1000, false);
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        int lineNo = static_cast<int>(i) + 1;
        if (line.rfind("@topic", 0) == 0) {
            auto words = splitWords(line);
            // The tests depend on their order: std::stoi is reached only with one to three digits,
            // so it can neither throw nor overflow.
            if (words.size() < 2 || !isDigits(words[1].text) || words[1].text.size() > 3 ||
                std::stoi(words[1].text) < 1) {
                addFault(problems, file.name, lineNo, 1, "expected '@topic NUMBER TITLE' with a number 1-999");
                continue;
            }
            HelpTopic topic{{file.name, lineNo, 1}, std::stoi(words[1].text), restAfterWords(line, 2), {}};
            if (seen[topic.number]) addFault(problems, file.name, lineNo, words[1].column, "topic given twice");
            seen[topic.number] = true;
            if (topic.title.size() > 80) addFault(problems, file.name, lineNo, 1, "title longer than 80 characters");
            topics.push_back(topic);
            continue;
        }
        // Comments and blank lines are skipped only up to the first topic. After it every line is
        // help text, even one that looks like a comment.
        if (topics.empty()) {
            if (!isCommentOrBlank(line)) addFault(problems, file.name, lineNo, 1, "text before the first @topic");
            continue;
        }
        if (line.size() > 80) addFault(problems, file.name, lineNo, 81, "help line longer than 80 characters");
        topics.back().lines.push_back(line);
    }
    // Blank lines inside a topic or directly below its title are kept.
    for (auto& topic : topics)  // blank lines between topics are spacing of the source, not help lines
        while (!topic.lines.empty() && topic.lines.back().find_first_not_of(' ') == std::string::npos)
            topic.lines.pop_back();
    return topics;
}

}  // namespace tov::datatool
