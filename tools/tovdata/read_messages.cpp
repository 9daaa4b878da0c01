// messages.txt: one message per line, its number, one blank and the text.
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// A line is stored only if it passes every check; when a number is repeated, the first text stays.
MessageSource readMessages(const SourceFile& file, Problems& problems) {
    MessageSource messages;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (isCommentOrBlank(line)) continue;
        int lineNo = static_cast<int>(i) + 1;
        // There is no such position when the line is digits to its end. That is allowed and gives
        // a message with an empty text.
        auto digitsEnd = line.find_first_not_of("0123456789");
        std::string number = line.substr(0, digitsEnd);
        if (!isDigits(number) || (digitsEnd != std::string::npos && line[digitsEnd] != ' ')) {
            addFault(problems, file.name, lineNo, 1, "a message line starts with its number and one blank");
            continue;
        }
        // Six digits always fit an int, so std::stoi cannot throw on a very long number.
        int value = std::stoi(number.substr(0, 6));
        std::string text = digitsEnd == std::string::npos ? "" : line.substr(digitsEnd + 1);
        if (!isLoadedMessageNumber(value)) {
            addFault(problems, file.name, lineNo, 1,
                     "message " + number + " is never loaded (only 4-36, 51-98, 131-161, 181-240, 251-478)");
        } else if (text.size() > 80) {
            // The text starts two columns after the last digit, past the one blank. For "181 ..."
            // digitsEnd is 3, the text starts in column 5 and its 81st character stands in column
            // 85.
            addFault(problems, file.name, lineNo, static_cast<int>(digitsEnd) + 82,
                     "message text longer than 80 characters");
        } else if (messages.texts.count(value)) {
            addFault(problems, file.name, lineNo, 1, "message " + number + " given twice");
        } else {
            messages.texts[value] = text;
        }
    }
    return messages;
}

}  // namespace tov::datatool
