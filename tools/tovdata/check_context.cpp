/*
 * Gives the checks their common means of opening files, recording problems and reading field
 * definitions. Files come from the shared folder, and an absent one is recorded here, so a caller
 * can simply stop when it gets nullopt.
 */
#include "tools/tovdata/check_context.hpp"

#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

void CheckContext::fault(const std::string& file, int line, int column, std::string message) {
    problems_.push_back({file, line, column, std::move(message)});
}

void CheckContext::note(const std::string& file, int line, int column, std::string message) {
    // The trailing true is what sets a note apart from a fault.
    problems_.push_back({file, line, column, std::move(message), true});
}

std::optional<RandomFile> CheckContext::random(const std::string& name, int recordLength, bool required) {
    auto bytes = folder_.read(name);
    if (!bytes) {
        if (required) fault(name, 0, 0, "missing");
        return std::nullopt;
    }
    RandomFile file(name, *bytes, recordLength);
    // An odd size is recorded, yet the file is still returned so that its records can be checked.
    if (!file.hasWholeRecords())
        fault(name, file.recordCount() + 1, 0,
              "file size " + std::to_string(bytes->size()) + " is not a whole number of " +
                  std::to_string(recordLength) + "-byte records");
    return file;
}

std::optional<SequentialFile> CheckContext::sequential(const std::string& name, bool required) {
    auto bytes = folder_.read(name);
    if (!bytes) {
        if (required) fault(name, 0, 0, "missing");
        return std::nullopt;
    }
    return SequentialFile(name, *bytes);
}

std::string CheckContext::entry(int field) const {
    // An empty string lets typeCode and entryNumber answer "" and 0 for a field without a
    // definition.
    if (field < 1 || field > static_cast<int>(entries.size())) return "";
    return entries[field - 1];
}

int CheckContext::pageOf(int field) const {
    for (std::size_t p = 0; p < pages.size(); ++p)
        if (field >= pages[p].firstField && field <= pages[p].lastField) return static_cast<int>(p) + 1;
    return 0;
}

std::string typeCode(const std::string& entry) { return entry.size() >= 24 ? entry.substr(22, 2) : ""; }

// Columns count from 1: from 5 with length 2 reads offsets 4 and 5 and needs at least six
// characters. A shorter record gives 0.
int entryNumber(const std::string& entry, int from, int length) {
    if (static_cast<int>(entry.size()) < from - 1 + length) return 0;
    return static_cast<int>(numericValue(entry.substr(from - 1, length)));
}

}  // namespace tov::datatool
