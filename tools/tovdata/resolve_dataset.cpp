// From a read source to a compiled data set: names resolved, and every cross-reference tested.
#include <algorithm>
#include <set>

#include "tools/tovdata/compiled_lookup.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/fixed_field_numbers.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// A description field (type 06): its source field on the page, and a table of code + description.
void checkDescriptionField(const CompiledDataSet& data, int number, const CompiledPage& page,
                           const SourcePlace& at, Problems& problems) {
    // Field numbers start at 1 and the vector at 0. The five parameter characters split into a
    // source field and a table number: "01207" means field 12 and table "07".
    const CompiledField& field = data.fields[number - 1];
    const int sourceField = static_cast<int>(numericValue(field.params.substr(0, 3)));  // 0 for blanks
    std::string tableNumber = field.params.substr(3, 2);
    // Blank parameters give 0, which fails here because page fields are numbered from 1. Returning
    // early also keeps the index into the fields below within the page.
    if (sourceField < page.firstField || sourceField > page.lastField) {
        addFault(problems, at.file, at.line, 0, "the source field of a description field must be on its page");
        return;
    }
    const CompiledCodeTable* table = findCodeTable(data, tableNumber);
    if (!table) {
        addFault(problems, at.file, at.line, 0, "no code table " + tableNumber + " for this description field");
        return;
    }
    int codeLength = data.fields[sourceField - 1].bracket.length;
    int recordLength = 0;
    for (int width : table->widths) recordLength += width;
    // Words the advice from whichever side is larger: a code column 4 wide over a source field of
    // 3 is told to become narrower, or the field wider.
    auto widthFault = [&](const std::string& what, int tableWidth, const std::string& field, int fieldWidth) {
        addFault(problems, at.file, at.line, 0,
                 "the " + what + " of table " + tableNumber + " is " + std::to_string(tableWidth) + " wide, " + field +
                     " " + std::to_string(fieldWidth) + ": make the " +
                     (tableWidth > fieldWidth ? what + " narrower or the field wider"
                                              : what + " wider or the field narrower"));
    };
    // The description is everything after the first column, so widths 2, 20 and 10 give a
    // description of 30.
    const int descriptionWidth = recordLength - table->widths[0];
    // The description width is compared once the code column fits, so a field gets at most one
    // width fault at a time.
    if (table->widths[0] != codeLength)
        widthFault("code column", table->widths[0], "the source field", codeLength);
    else if (descriptionWidth != field.bracket.length)
        widthFault("description (the columns after the code)", descriptionWidth, "this field", field.bracket.length);
    // The message spells the limit out as a number, so a change of descriptionProbeLimit must be
    // carried into the text as well.
    if (table->records.size() > static_cast<std::size_t>(reachableEntries(descriptionProbeLimit)))
        addFault(problems, at.file, at.line, 0, "table " + tableNumber + " has more than 8191 entries to search");
}

// Entries of fields 84 and 86 whose first returned value begins with "*" open a sub-list.
void checkSubLists(const CompiledDataSet& data, const PickListIndex& list, const SourcePlace& at,
                   Problems& problems, std::set<std::string>& visited) {
    // Lists can open each other in a circle. A code already in the set ends the recursion, so each
    // list is walked once per starting field. A list that returns no column has nothing to follow.
    if (!visited.insert(list.code).second || list.returned.empty() || list.returned[0] < 1) return;
    const CompiledCodeTable* table = findCodeTable(data, list.code.substr(0, 2));
    // Offset of the first returned column in the record: with widths 3, 20 and 5, returned column
    // 3 starts at offset 23.
    int start = 0;
    for (int c = 1; c < list.returned[0]; ++c) start += table->widths[c - 1];
    for (const auto& record : table->records) {
        if (record[start] != '*') continue;
        // The two characters after the star choose the table and "1" is added for its list, so
        // "*12" opens list "121".
        std::string subCode = record.substr(start + 1, 2) + "1";
        const PickListIndex* sub = findPickList(data, subCode);
        if (!sub) addFault(problems, at.file, at.line, 0, "entry '" + record.substr(start, 3) + "' opens list " +
                                                             subCode + ", which does not exist");
        else checkSubLists(data, *sub, at, problems, visited);
    }
}

void checkPickListField(const CompiledDataSet& data, int number, const SourcePlace& at, Problems& problems) {
    // For this type the first three parameter characters are the list code.
    std::string code = data.fields[number - 1].params.substr(0, 3);
    const PickListIndex* list = findPickList(data, code);
    if (!list) {
        addFault(problems, at.file, at.line, 0, "no pick list " + code + " in the code tables");
        return;
    }
    if ((number == 84 || number == 86)) {
        // The set starts empty for each field, so a missing sub-list reachable from both fields is
        // reported at both places.
        std::set<std::string> visited;
        checkSubLists(data, *list, at, problems, visited);
    }
}

}  // namespace

// Looks in the compiled tables, so the code tables must be resolved before this runs. Field types
// other than these two pass without a check.
void checkTypeReferences(const CompiledDataSet& data, int number, const CompiledPage& page, const SourcePlace& at,
                         Problems& problems) {
    const CompiledField& field = data.fields[number - 1];
    if (field.type == "06") checkDescriptionField(data, number, page, at, problems);
    if (field.type == "60") checkPickListField(data, number, at, problems);
}

void checkPageFields(const PageSource& source, const CompiledPage& page, const std::set<int>& topics,
                     const CompiledDataSet& data, Problems& problems) {
    // The source fields and the compiled ones run in parallel: on a page whose first field is 41,
    // k = 2 is field 43.
    for (std::size_t k = 0; k < source.fields.size(); ++k) {
        const FieldSource& fieldSource = source.fields[k];
        const int number = page.firstField + static_cast<int>(k);
        const SourcePlace& at = fieldSource.place;
        // The lookup uses the converted number, while the message shows the topic as the source
        // wrote it.
        if (!topics.count(data.fields[number - 1].help))
            addFault(problems, at.file, at.line, 0, "help topic " + fieldSource.help + " is not in help.txt");
        checkTypeReferences(data, number, page, at, problems);
        noteFixedFieldNumber(data, number, fieldSource, problems);
        noteFixedFieldType(data, number, at, problems);
    }
}

// Pages were compiled in source order, so the same index gives a page's source and its compiled
// form. The topic numbers go into a set once, for all pages.
void resolveFieldTypes(const DataSetSource& source, CompiledDataSet& data, Problems& problems) {
    std::set<int> topics;
    for (const auto& topic : source.help) topics.insert(topic.number);
    for (std::size_t p = 0; p < source.pages.size() && p < data.pages.size(); ++p)
        checkPageFields(source.pages[p], data.pages[p], topics, data, problems);
}

std::vector<HelpTopic> topicsInOrder(std::vector<HelpTopic> topics) {
    // Sorts the by-value copy, so the source keeps its reading order. Topics with equal numbers
    // may end up in either order.
    std::sort(topics.begin(), topics.end(), [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
    return topics;
}

void resolveNameFields(const InfoSource& info, const FieldNames& names, CompiledDataSet& data, Problems& problems) {
    // An empty first name field skips both, even if the second is given. When the first is given,
    // a field that cannot be resolved becomes 0.
    if (info.nameFieldA.text.empty()) return;
    data.nameFieldA = names.absolute(info.nameFieldA, names.fieldCount(), problems).value_or(0);
    data.nameFieldB = names.absolute(info.nameFieldB, names.fieldCount(), problems).value_or(0);
}

CompiledDataSet resolveDataSet(const DataSetSource& source, const FieldNames& names, Problems& problems) {
    CompiledDataSet data;
    data.info = source.info;
    data.messages = source.messages.texts;
    data.intro = source.intro;
    data.checks = source.checks;
    data.help = topicsInOrder(source.help);

    // The order matters: resolving pages reads the messages copied above, and the type checks need
    // the finished pages, fields and code tables. Faults do not stop the steps, so the caller must
    // look at the problems before using the result.
    resolvePages(source, names, data, problems);
    resolveCodeTables(source, data, problems);
    resolveFieldTypes(source, data, problems);
    resolvePrints(source, names, data, problems);
    resolveMapAndAnswers(source, names, data, problems);
    resolveNameFields(source.info, names, data, problems);
    return data;
}

CompiledDataSet resolveDataSet(const DataSetSource& source, Problems& problems) {
    // The names are gathered from all pages before any page is resolved, so a field can refer to
    // one on a later page.
    FieldNames names(source.pages, problems);
    return resolveDataSet(source, names, problems);
}

}  // namespace tov::datatool
