#pragma once
// What the checks of one data set share: the folder, the faults found, and what earlier checks
// learnt (extension, page table, field definitions).

#include <optional>
#include <string>
#include <vector>

#include "tools/tovdata/data_folder.hpp"

namespace tov::datatool {

struct PageRange {
    int firstLine = 0, lastLine = 0, firstField = 0, lastField = 0;
};

class CheckContext {
public:
    CheckContext(const DataFolder& folder, Problems& problems) : folder_(folder), problems_(problems) {}

    void fault(const std::string& file, int line, int column, std::string message);
    void note(const std::string& file, int line, int column, std::string message);

    // The file with `stem` + "." + the extension of INFO.
    std::string named(const std::string& stem) const { return stem + "." + ext; }

    // A random file whose size must be whole records; a missing required file is a fault.
    std::optional<RandomFile> random(const std::string& name, int recordLength, bool required = true);
    std::optional<SequentialFile> sequential(const std::string& name, bool required = true);

    // The definition record (32 characters) of field f, empty when there is none.
    std::string entry(int field) const;
    // The page that holds field f, 0 when none.
    int pageOf(int field) const;

    std::string ext;
    int nameFieldA = 0, nameFieldB = 0;
    int pageCount = 0, fieldCount = 0;
    bool pageTableRead = false;
    std::vector<PageRange> pages;
    std::vector<std::string> entries;  // entries[f - 1]

private:
    const DataFolder& folder_;
    Problems& problems_;
};

// The checks, in the order they run; each relies only on those before it.
void checkInfo(CheckContext& context);
void checkPageTable(CheckContext& context);
void checkDefinitions(CheckContext& context);
void checkMessages(CheckContext& context);
void checkHelp(CheckContext& context);
void checkCodeTables(CheckContext& context);
void checkCheckTables(CheckContext& context);
void checkPrinting(CheckContext& context);
void checkMapAndViewers(CheckContext& context);

// Two-digit type code of a definition record, and an item of it read as a number.
std::string typeCode(const std::string& entry);
int entryNumber(const std::string& entry, int from, int length);

}  // namespace tov::datatool
