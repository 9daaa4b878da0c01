#include "tools/tovdata/office_inputs.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

namespace tov::datatool {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// How much a file name is wanted on a diskette: 1 best, 0 not a saved application at all.
// Another data set's APP95 or UNIV95 still counts (last), so that it is reported.
int preference(const fs::path& file, const std::string& ext) {
    const std::string name = upper(file.filename().string());
    const std::string own = "." + upper(ext);
    if (name == "APP95" + own) return 1;
    if (name == "UNIV95" + own) return 2;
    if (name == "APP95.SAV") return 3;
    if (name.starts_with("APP95.") || name.starts_with("UNIV95.")) return 4;
    return 0;
}

// Paths are kept as text: an input list of a hundred thousand paths is then a few megabytes.
struct Candidate {
    std::string file;
    int preference = 0;
};

struct FolderWalk {
    std::map<std::string, Candidate> best;   // by folder
    std::error_code failure;                  // why the walk ended before its end, if it did
};

// The best saved application of every folder below `root` (the root included). A walk that
// cannot go on says so: the applications past that point would otherwise go missing unseen.
FolderWalk diskettesBelow(const fs::path& root, const std::string& ext) {
    FolderWalk walk;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code error;
        if (!entry.is_regular_file(error)) return;
        const int wanted = preference(entry.path(), ext);
        if (wanted == 0) return;
        Candidate& current = walk.best[entry.path().parent_path().generic_string()];
        if (current.preference == 0 || wanted < current.preference) current = {entry.path().generic_string(), wanted};
    };
    const auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(root, options, walk.failure), end; !walk.failure && it != end;
         it.increment(walk.failure))
        consider(*it);
    return walk;
}

}  // namespace

SavedLayout layoutOfName(const fs::path& file) {
    return upper(file.filename().string()).starts_with("UNIV95.") ? SavedLayout::CommonOrder
                                                                  : SavedLayout::Application;
}

std::vector<OfficeInput> findOfficeInputs(const std::vector<fs::path>& arguments, const std::string& ext) {
    std::vector<OfficeInput> inputs;
    for (const fs::path& argument : arguments) {
        std::error_code error;
        const fs::file_status status = fs::status(argument, error);
        if (fs::is_directory(status)) {
            const FolderWalk walk = diskettesBelow(argument, ext);
            if (walk.failure)
                inputs.push_back({argument.generic_string(), SavedLayout::Application,
                                  "could not be searched to the end: " + walk.failure.message()});
            else if (walk.best.empty())
                inputs.push_back({argument.generic_string(), SavedLayout::Application, "no saved application in it"});
            for (const auto& [folder, candidate] : walk.best)
                inputs.push_back({candidate.file, layoutOfName(candidate.file), {}});
        } else if (fs::exists(status)) {
            inputs.push_back({argument.generic_string(), layoutOfName(argument), {}});
        } else {
            inputs.push_back({argument.generic_string(), SavedLayout::Application, "not found"});
        }
    }
    // Sorted, and each file once however often the arguments reach it.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const OfficeInput& a, const OfficeInput& b) { return a.file < b.file; });
    inputs.erase(std::unique(inputs.begin(), inputs.end(),
                             [](const OfficeInput& a, const OfficeInput& b) { return a.file == b.file; }),
                 inputs.end());
    return inputs;
}

}  // namespace tov::datatool
