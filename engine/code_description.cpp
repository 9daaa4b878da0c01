#include "engine/code_description.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/navigation.hpp"
#include "engine/page_model.hpp"
#include "format/sorted_table_file.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {

namespace {

constexpr int kCodeNotFound = 193;

// What a type-6 definition says about its look-up.
struct DescriptionField {
    int source = 0;        // 25-27: the field holding the code, on the same page
    std::string tableName; // "CODE" + 28-29 + "." + fileExt
    int codeLength = 0;    // the source field's length
    int length = 0;        // the description's length
};

DescriptionField describe(const Engine& e, int field) {
    const FieldDefinition& definition = fieldDef(e, field);
    DescriptionField d;
    d.source = definition.conditionField;
    d.tableName = "CODE" + definition.tableNumber + "." + e.fileExt;
    d.codeLength = std::max(fieldDef(e, d.source).length, 0);
    d.length = std::max(definition.length, 0);
    return d;
}

void padSourceAnswer(Engine& e, const DescriptionField& d) {
    std::string code = e.answers[d.source];
    if (static_cast<int>(code.size()) < d.codeLength) code.resize(static_cast<std::size_t>(d.codeLength), ' ');
    e.answers.set(d.source, std::move(code));
}

// The entry's record, or nothing when the code is not in the table. A source field
// without a length (not on this page) can hold no code. Outside a pass the description
// is emptied once the table is open: a table that cannot be opened leaves it as it was.
std::optional<std::string> findEntry(Engine& e, const DescriptionField& d, bool inPass) {
    auto emptyDescription = [&e, inPass] {
        if (!inPass) e.answers.clear(e.currentField);
    };
    if (d.codeLength < 1) {
        emptyDescription();
        return std::nullopt;
    }
    SortedTableFile table(e.console.files().openRandom(d.tableName, d.codeLength + d.length));
    const int n = table.entryCount();
    emptyDescription();
    padSourceAnswer(e, d);
    const int found = table.find(n, e.answers[d.source], d.codeLength, probeLimit::descriptionTable);
    std::optional<std::string> record;
    if (found > 0) record = table.entry(found);
    table.close();
    return record;
}

Step codeNotFound(Engine& e, const DescriptionField& d) {
    showMessage(e, kCodeNotFound);
    e.console.beep();
    loadFieldGeometry(e);   // the description field's own place, also inside a pass
    redrawField(e);
    e.currentField = d.source;
    return Step::DrawActiveField;
}

bool followsAnOpenCode(const Engine& e) {
    for (int back = 1; back <= 3; ++back) {
        const std::string& answer = e.answers[e.currentField - back];
        if (answer.size() >= 4 && answer.compare(answer.size() - 4, 4, "0999") == 0) return true;
    }
    return false;
}

// After a description is shown outside a pass: the applicant goes on as after Enter,
// unless a code of the "0999" kind lets him type a description of his own.
Step afterDescriptionShown(Engine& e) {
    if (followsAnOpenCode(e)) return Step::WaitForKeys;
    if (e.currentField < pageLastField(e, e.currentPage)) return enterKey(e);
    e.console.waitKey();
    commitField(e);
    e.currentField += 1;
    e.currentPage += 1;
    return Step::CheckPosition;
}

}  // namespace

void capitaliseAnswer(Engine& e, int field) {
    std::string answer = e.answers[field];
    for (char& c : answer) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    e.answers.set(field, std::move(answer));
}

DescriptionLookup lookUpDescription(Engine& e, DescriptionCaller caller) {
    const DescriptionField d = describe(e, e.currentField);
    const bool inPass = caller == DescriptionCaller::CheckRule;
    const auto record = findEntry(e, d, inPass);
    if (!record) return {false, codeNotFound(e, d)};

    const std::string description = record->substr(record->size() - static_cast<std::size_t>(d.length));
    e.answers.set(e.currentField, description);
    setColour(e, activeFieldColour);
    loadFieldGeometry(e);
    if (inPass) {
        locate(e, e.fieldRow, e.fieldCol + 1);
        print(e, description);
        return {true, Step::ResumeCheckPass};
    }
    if (d.length == 0) {
        locate(e, e.fieldRow, e.fieldCol);
        drawBrackets(e);
        return {true, Step::WaitForKeys};
    }
    locate(e, e.fieldRow, e.fieldCol + 1);
    print(e, description);
    return {true, afterDescriptionShown(e)};
}

Step activateCodeDescriptionField(Engine& e) {
    const int source = fieldDef(e, e.currentField).conditionField;
    if (!e.answers.filled(source)) return Step::WaitForKeys;
    capitaliseAnswer(e, source);
    return lookUpDescription(e).resume;
}

}  // namespace tov
