/*
 * Starts an engine on the data set's folder and copies every field's definition out of it, in
 * field order, so the result outlives the machine. Prompts become column names through
 * columnNameOf; names that clash are told apart only once all fields are known.
 */
#include "tools/tovdata/office_data_set.hpp"

#include <cctype>
#include <set>

#include "console/cp437.hpp"
#include "engine/field_definition.hpp"
#include "engine/messages.hpp"
#include "engine/page_model.hpp"
#include "tools/tovdata/office_machine.hpp"

namespace tov::datatool {

namespace {

constexpr std::size_t kLongestColumnName = 40;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Columns named alike (or not at all) take their field number.
void makeColumnsUnique(std::vector<OfficeField>& fields) {
    // Counted before any renaming, so every holder of a shared name gets its number, the first
    // included: "name" at fields 3 and 7 becomes "name_3" and "name_7". A prompt without usable
    // characters at field 12 becomes "field_12".
    std::multiset<std::string> names;
    for (const OfficeField& field : fields) names.insert(field.column);
    for (OfficeField& field : fields) {
        if (field.column.empty()) field.column = "field";
        if (field.column == "field" || names.count(field.column) > 1)
            field.column += "_" + std::to_string(field.number);
    }
}

}  // namespace

std::string columnNameOf(const std::string& prompt) {
    std::string name;
    bool gap = false;
    for (const char c : prompt) {
        const auto byte = static_cast<unsigned char>(c);
        // The prompt is UTF-8, so an accented letter is several bytes above 127 and counts as a
        // gap: "Résumé" gives "r_sum".
        if (byte < 128 && std::isalnum(byte)) {
            // The underscore waits for the next letter or digit, so a name neither starts nor ends
            // with one.
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(std::tolower(byte));
            gap = false;
        } else {
            gap = true;
        }
    }
    // Long prompts are cut after the last whole word that fits.
    if (name.size() > kLongestColumnName) {
        // The search starts at index 40, one past the longest name: an underscore just there means
        // the first 40 characters are whole words.
        const auto cut = name.rfind('_', kLongestColumnName);
        name.resize(cut == std::string::npos || cut == 0 ? kLongestColumnName : cut);
    }
    return name;
}

OfficeDataSet loadOfficeDataSet(const std::filesystem::path& folder) {
    OfficeMachine machine(folder, {});
    machine.startUp();
    Engine& e = machine.engine();

    OfficeDataSet dataSet{folder, e.fileExt, {}};
    e.currentPage = 0;   // no page's definitions loaded yet
    for (int field = 1; field <= e.pages.fieldCount; ++field) {
        const int page = findPageOfField(e, field, 0);
        // Definitions are loaded a page at a time, from currentPage, so the page is set first and
        // reloaded only when the field lies on another one.
        if (page != e.currentPage) {
            e.currentPage = page;
            loadPageFieldDefs(e);
        }
        const FieldDefinition& definition = fieldDef(e, field);
        const std::string prompt = console::cp437ToUtf8(trimmed(messageText(e, definition.prompt)));
        dataSet.fields.push_back(
            {field, page, prompt, definition.typeCode, definition.length, columnNameOf(prompt)});
    }
    makeColumnsUnique(dataSet.fields);
    return dataSet;
}

}  // namespace tov::datatool
