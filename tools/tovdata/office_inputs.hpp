#pragma once
// The saved applications named on the command line: files, diskette folders, and folders of
// such folders searched all the way down.

#include <filesystem>
#include <string>
#include <vector>

namespace tov::datatool {

enum class SavedLayout {
    Application,   // APP95.<ext>, APP95.SAV or any file in that layout: answers in field order
    CommonOrder,   // UNIV95.<ext>: the answers in the order every institution shares
};

struct OfficeInput {
    std::string file;             // the saved application (or the argument that has none), generic form
    SavedLayout layout = SavedLayout::Application;
    std::string problem;          // why there is nothing to read, or empty
};

// One input per saved application, sorted by path. A folder holding a saved application is
// one applicant's diskette: APP95.<ext> is read, else UNIV95.<ext>, else APP95.SAV. A file
// named on the command line is read whatever its name (UNIV95.* in the common order).
std::vector<OfficeInput> findOfficeInputs(const std::vector<std::filesystem::path>& arguments,
                                          const std::string& ext);

// The layout a file's name announces.
SavedLayout layoutOfName(const std::filesystem::path& file);

}  // namespace tov::datatool
