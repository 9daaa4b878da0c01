/*
 * Applies the raw forms to a set of output files: first the names in absent.txt are removed, then
 * the raw files are put in, replacing compiled ones or adding new ones. A name found in both is
 * reported and not removed.
 */
#include "tools/tovdata/raw_forms.hpp"

#include "tools/tovdata/source_reader.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

void applyRawForms(const std::map<std::string, std::string>& sources, OutputFiles& files, Problems& problems) {
    auto absent = sources.find(absentListName);
    if (absent != sources.end()) {
        SourceFile list{absentListName, splitSourceLines(absent->second)};
        reportTabs(list, problems);
        for (std::size_t i = 0; i < list.lines.size(); ++i) {
            if (isCommentOrBlank(list.lines[i])) continue;
            auto words = splitWords(list.lines[i]);
            const std::string& name = words[0].text;
            if (words.size() != 1)
                addFault(problems, absentListName, static_cast<int>(i) + 1, words[1].column,
                         "one data-file name a line");
            else if (sources.count(rawFolderPrefix + name))
                addFault(problems, absentListName, static_cast<int>(i) + 1, 1,
                         name + " is also given in raw/; it cannot be both kept and left out");
            else
                files.erase(name);
        }
    }
    // The map is sorted, so the keys with the prefix stand together and the loop can stop at the
    // first one without it. "raw/NAME" is stored as NAME.
    for (auto it = sources.lower_bound(rawFolderPrefix);
         it != sources.end() && it->first.compare(0, rawFolderPrefix.size(), rawFolderPrefix) == 0; ++it)
        files[it->first.substr(rawFolderPrefix.size())] = it->second;
}

}  // namespace tov::datatool
