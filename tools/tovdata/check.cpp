#include "tools/tovdata/check.hpp"

#include "tools/tovdata/check_context.hpp"

namespace tov::datatool {

Problems checkDataSet(const std::filesystem::path& dir) {
    Problems problems;
    if (!std::filesystem::is_directory(dir)) {
        problems.push_back({dir.string(), 0, 0, "is not a folder"});
        return problems;
    }
    DataFolder folder(dir);
    CheckContext context(folder, problems);
    checkInfo(context);
    if (context.ext.empty()) return problems;
    checkPageTable(context);
    checkDefinitions(context);
    checkMessages(context);
    checkHelp(context);
    checkCodeTables(context);
    checkCheckTables(context);
    checkPrinting(context);
    checkMapAndViewers(context);
    return problems;
}

}  // namespace tov::datatool
