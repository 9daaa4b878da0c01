// map.txt: "SLOT FIELD" or "FIRST-LAST FIELD" lines giving the common order of the answers.
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// A line that fails a check is reported and left out, so the returned entries all have 1 <=
// firstSlot <= lastSlot <= 971.
std::vector<MapLine> readMap(const SourceFile& file, Problems& problems) {
    std::vector<MapLine> map;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        auto words = splitWords(line);
        std::string slots = words[0].text;
        auto dash = slots.find('-');
        // Without a dash substr takes the whole word and both ends are equal: "5" gives 5 to 5,
        // "12-15" gives 12 to 15. "12-" leaves an empty last part, which isDigits rejects.
        std::string first = slots.substr(0, dash);
        std::string last = dash == std::string::npos ? first : slots.substr(dash + 1);
        // At most three digits are let through, so std::stoi below cannot overflow.
        if (words.size() != 2 || !isDigits(first) || !isDigits(last) || first.size() > 3 || last.size() > 3) {
            addFault(problems, file.name, lineNo, 1, "expected 'SLOT FIELD' or 'FIRST-LAST FIELD'");
            continue;
        }
        MapLine entry{{file.name, lineNo, 1}, std::stoi(first), std::stoi(last),
                      {words[1].text, {file.name, lineNo, words[1].column}}};
        if (entry.firstSlot < 1 || entry.lastSlot > 971 || entry.lastSlot < entry.firstSlot)
            addFault(problems, file.name, lineNo, 1, "slots run from 1 to 971");
        else
            map.push_back(entry);
    }
    return map;
}

}  // namespace tov::datatool
