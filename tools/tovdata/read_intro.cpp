// intro.txt: up to six intro pages, each opened by "@page".
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Expects the trailing blank lines to be gone already, because the number of lines decides the
// permitted width: 7 lines may be 80 wide, 8 lines only 79.
void reportPageLimits(const std::string& fileName, const IntroPage& page, Problems& problems) {
    if (page.lines.size() > 24)
        addFault(problems, fileName, page.place.line, 1, "an intro page has at most 24 lines");
    // Short pages are typed centred over the full width; long pages are printed from column 2.
    std::size_t longest = page.lines.size() < 8 ? 80 : 79;
    for (std::size_t k = 0; k < page.lines.size(); ++k)
        if (page.lines[k].size() > longest)
            addFault(problems, fileName, page.place.line + 1 + static_cast<int>(k), static_cast<int>(longest) + 1,
                     "intro line longer than " + std::to_string(longest) + " characters");
}

}  // namespace

std::vector<IntroPage> readIntro(const SourceFile& file, Problems& problems) {
    std::vector<IntroPage> pages;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        int lineNo = static_cast<int>(i) + 1;
        // The marker must be the whole line. With anything after it, even a blank, the line counts
        // as text of the current page.
        if (line == "@page") {
            pages.push_back({{file.name, lineNo, 1}, {}});
        } else if (pages.empty()) {
            if (!isCommentOrBlank(line)) addFault(problems, file.name, lineNo, 1, "text before the first @page");
        } else {
            pages.back().lines.push_back(line);
        }
    }
    for (auto& page : pages) {
        while (!page.lines.empty() && page.lines.back().find_first_not_of(' ') == std::string::npos)
            page.lines.pop_back();
        reportPageLimits(file.name, page, problems);
    }
    // Pages beyond the sixth are still returned; the one fault is placed on the seventh, which has
    // index 6.
    if (pages.size() > 6) addFault(problems, file.name, pages[6].place.line, 1, "at most six intro pages");
    return pages;
}

}  // namespace tov::datatool
