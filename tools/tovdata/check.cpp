/*
 * Checks a whole data-set folder by running the individual checks in a fixed order over one shared
 * context. Earlier checks fill in what later ones read, and all of them append to a single problem
 * list.
 */
#include "tools/tovdata/check.hpp"

#include <system_error>

#include "tools/tovdata/check_context.hpp"

namespace tov::datatool {

namespace {

int countRegularFiles(const std::filesystem::path& dir) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file(error)) ++count;
    return count;
}

}  // namespace

Problems checkDataSet(const std::filesystem::path& dir) {
    DataSetSize size;
    return checkDataSet(dir, size);
}

Problems checkDataSet(const std::filesystem::path& dir, DataSetSize& size) {
    Problems problems;
    if (!std::filesystem::is_directory(dir)) {
        problems.push_back({dir.string(), 0, 0, "is not a folder"});
        return problems;
    }
    DataFolder folder(dir);
    CheckContext context(folder, problems);
    checkInfo(context);
    // Without the extension no data file can be named, so the remaining checks have nothing to
    // open.
    if (context.ext.empty()) return problems;
    checkPageTable(context);
    checkDefinitions(context);
    checkMessages(context);
    checkHelp(context);
    checkCodeTables(context);
    checkCheckTables(context);
    checkPrinting(context);
    checkMapAndViewers(context);
    // Set only after a full run; on the early returns above the caller's size keeps its old
    // values.
    size = {context.pageCount, context.fieldCount, countRegularFiles(dir)};
    return problems;
}

}  // namespace tov::datatool
