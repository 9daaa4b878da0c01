// *.print: "@choice TEXT", then the template as printed, ending with "END FILE".
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

// Comments are skipped only before "@choice"; below it each line is kept as it stands, up to and
// including "END FILE".
PrintSource readPrint(const SourceFile& file, Problems& problems) {
    PrintSource print;
    print.place = {file.name, 1, 1};
    std::size_t i = 0;
    while (i < file.lines.size() && isCommentOrBlank(file.lines[i])) ++i;
    if (i == file.lines.size() || file.lines[i].rfind("@choice ", 0) != 0) {
        addFault(problems, file.name, static_cast<int>(i) + 1, 1, "a template starts with '@choice MENU TEXT'");
        return print;
    }
    // "@choice " with its blank has 8 characters, so the menu text starts in column 9.
    print.choice = file.lines[i].substr(8);
    if (print.choice.find('"') != std::string::npos)
        addFault(problems, file.name, static_cast<int>(i) + 1, 9, "the menu text cannot hold a double quote");
    bool ended = false;
    // The flag is tested before the next line is taken, so the "END FILE" line itself is stored
    // and whatever follows is not read.
    for (++i; i < file.lines.size() && !ended; ++i) {
        print.lines.push_back(file.lines[i]);
        // Grows in step with the lines, so the same index gives a line and its place.
        print.linePlaces.push_back({file.name, static_cast<int>(i) + 1, 1});
        ended = file.lines[i].rfind("END FILE", 0) == 0;
    }
    if (!ended) addFault(problems, file.name, static_cast<int>(file.lines.size()), 0, "no 'END FILE' line");
    return print;
}

}  // namespace tov::datatool
