// info.txt: the program diskette's label, the extension and the two name fields.
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Compares with plain character ranges, so the result does not depend on the locale; lower-case
// letters fail.
bool isExtension(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

// Each line is a key with its values, in any order, and a repeated key replaces the earlier value.
// Only the extension and the name fields are required; a missing label or numbers line raises no
// fault.
InfoSource readInfo(const SourceFile& file, Problems& problems) {
    InfoSource info;
    bool seenNameFields = false;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        auto words = splitWords(line);
        const std::string& key = words[0].text;
        if (key == "label") {
            info.label = restAfterWords(line, 1);
            if (info.label.find('"') != std::string::npos)
                addFault(problems, file.name, lineNo, words[0].column, "the label cannot hold a double quote");
        } else if (key == "extension" && words.size() == 2) {
            info.extension = words[1].text;
            // The value is stored before the check, so a wrong extension gets this fault alone and
            // not also the one for a missing line.
            if (!isExtension(info.extension))
                addFault(problems, file.name, lineNo, words[1].column,
                         "the extension must be 1 to 3 upper-case letters or digits");
        } else if (key == "numbers" && words.size() == 3 && isDigits(words[1].text) && isDigits(words[2].text)) {
            info.firstNumber = words[1].text;
            info.secondNumber = words[2].text;
        } else if (key == "name-fields" && words.size() == 3) {
            // Both names are taken as written, without a check here, and each carries the position
            // of its own word.
            info.nameFieldA = {words[1].text, {file.name, lineNo, words[1].column}};
            info.nameFieldB = {words[2].text, {file.name, lineNo, words[2].column}};
            seenNameFields = true;
        } else {
            // A known key with the wrong number of words lands here too. "extension" without a
            // value is thus reported twice, here and as missing at the end.
            addFault(problems, file.name, lineNo, words[0].column,
                     "expected 'label TEXT', 'extension EXT', 'numbers N N' or 'name-fields FIELD FIELD'");
        }
    }
    if (info.extension.empty()) addFault(problems, file.name, 0, 0, "no 'extension' line");
    if (!seenNameFields) addFault(problems, file.name, 0, 0, "no 'name-fields' line");
    return info;
}

}  // namespace tov::datatool
