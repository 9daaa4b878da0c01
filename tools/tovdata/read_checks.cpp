// check1.txt, check2.txt, check3.txt and code00.txt: the four check tables.
#include <algorithm>

#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// Collects the well-formed lines, then sorts them by code, so the source may list them in any
// order. Bad lines are reported and left out.
void readCheck1(const SourceFile& file, CheckTablesSource& checks, Problems& problems) {
    checks.hasCheck1 = true;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        auto words = splitWords(line);
        if (words.size() != 4 || words[0].text.size() != 5 || words[3].text.size() != 1 || !isDigits(words[3].text)) {
            addFault(problems, file.name, lineNo, 1, "expected 'CODE5 FIELD-A FIELD-B DIGIT-C'");
            continue;
        }
        checks.check1.push_back({{file.name, lineNo, 1},
                                 words[0].text,
                                 {words[1].text, {file.name, lineNo, words[1].column}},
                                 {words[2].text, {file.name, lineNo, words[2].column}},
                                 words[3].text[0]});
    }
    // The sort puts equal codes side by side, so comparing neighbours finds every repeat. Being
    // stable, it keeps them in file order, and the fault falls on the later line.
    std::stable_sort(checks.check1.begin(), checks.check1.end(),
                     [](const Check1Entry& a, const Check1Entry& b) { return a.code < b.code; });
    for (std::size_t k = 1; k < checks.check1.size(); ++k)
        if (checks.check1[k].code == checks.check1[k - 1].code)
            addFault(problems, file.name, checks.check1[k].place.line, 1, "code given twice");
    if (static_cast<int>(checks.check1.size()) > reachableEntries(checkTableProbeLimit))
        addFault(problems, file.name, 0, 0, "more than 511 entries: the search cannot reach them all");
}

void readCheck2(const SourceFile& file, CheckTablesSource& checks, Problems& problems) {
    checks.hasCheck2 = true;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        if (line.size() != 8 || line.find(',') != std::string::npos)
            addFault(problems, file.name, static_cast<int>(i) + 1, 1, "a matrix row is eight characters, no comma");
        // A row of the wrong shape is kept as well, so that one bad row does not also bring a
        // fault about the number of rows.
        checks.check2Rows.push_back(line);
    }
    if (checks.check2Rows.size() != 6) addFault(problems, file.name, 0, 0, "the matrix has exactly six rows");
}

// Stores each flag at the position its code has in the engine's own list, so the order of the
// lines does not matter. Codes not given leave their flags untouched.
void readCheck3(const SourceFile& file, CheckTablesSource& checks, Problems& problems) {
    checks.hasCheck3 = true;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        auto words = splitWords(line);
        // Stays npos for a line of the wrong shape as well as for an unknown code, so one test
        // below covers both. The codes are packed three characters each: code p = 2 is characters
        // 6 to 8.
        std::string::size_type position = std::string::npos;
        if (words.size() == 2 && words[0].text.size() == 3 && words[1].text.size() == 1)
            for (std::size_t p = 0; p < 24; ++p)
                if (threeDigitCodes.substr(3 * p, 3) == words[0].text) { position = p; break; }
        if (position == std::string::npos) {
            addFault(problems, file.name, lineNo, 1, "expected 'CODE FLAG' with one of the engine's 24 codes");
            continue;
        }
        checks.check3Flags[position] = words[1].text[0];
    }
}

// Builds one fixed-layout record per line, the code followed by its text, and sorts the records by
// code. Each keeps its line number beside it, since after sorting its index no longer tells where
// it came from.
void readCode00(const SourceFile& file, CheckTablesSource& checks, Problems& problems) {
    checks.hasCode00 = true;
    std::vector<std::pair<std::string, int>> entries;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        // The longest line is 7 + 1 + 35 = 43 characters. A code alone, with or without the blank
        // after it, is accepted and has empty text.
        if (line.size() < 7 || (line.size() > 7 && line[7] != ' ') || line.size() > 43) {
            addFault(problems, file.name, lineNo, 1, "expected a 7-character code, a blank and at most 35 characters");
            continue;
        }
        entries.push_back({fitted(line.substr(0, 7), 7) + fitted(line.size() > 8 ? line.substr(8) : "", 35), lineNo});
    }
    // Only the seven code characters are compared, so repeats with different texts still end up as
    // neighbours, in file order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.substr(0, 7) < b.first.substr(0, 7); });
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0 && entries[k].first.substr(0, 7) == entries[k - 1].first.substr(0, 7))
            addFault(problems, file.name, entries[k].second, 1, "code given twice");
        // A repeated code is reported but its record still goes in.
        checks.code00.push_back(entries[k].first);
    }
    if (static_cast<int>(entries.size()) > reachableEntries(checkTableProbeLimit))
        addFault(problems, file.name, 0, 0, "more than 511 entries: the search cannot reach them all");
}

}  // namespace tov::datatool
