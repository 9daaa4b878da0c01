#pragma once
// What the office commands know of the delivered data set: its extension and its fields,
// read by the engine's own start-up and page model.

#include <filesystem>
#include <string>
#include <vector>

namespace tov::datatool {

struct OfficeField {
    int number = 0;
    int page = 0;
    std::string prompt;     // the field's prompt message, trimmed, in UTF-8
    std::string typeCode;   // the two characters of its definition
    int length = 0;
    std::string column;     // a column name made from the prompt, unique in the data set
};

struct OfficeDataSet {
    std::filesystem::path folder;
    std::string ext;                    // the extension INFO names
    std::vector<OfficeField> fields;    // fields[f - 1] is field f

    int fieldCount() const { return static_cast<int>(fields.size()); }
};

// Raises DataSetError when the engine cannot start on the folder.
OfficeDataSet loadOfficeDataSet(const std::filesystem::path& folder);

// "Last name (as on your passport)" -> "last_name_as_on_your_passport", at most 40 characters.
std::string columnNameOf(const std::string& prompt);

}  // namespace tov::datatool
