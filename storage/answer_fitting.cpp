// After a transfer every answer is cut to the length of its field: the field definitions are
// read one by one with the progress on the message line, then the answers are cut.
#include <algorithm>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "storage/file_names.hpp"
#include "storage/transfer.hpp"

namespace tov {

namespace {

constexpr int kProgressRow = 2;
constexpr int kProgressColumn = 20;

void showFittingProgress(Engine& e, int field) {
    locate(e, kProgressRow, kProgressColumn);
    print(e, numberTextForScreen(field) + " / " + numberTextForScreen(e.pages.fieldCount));
    e.console.presentIfDue();
}

// [field - 1]: the length ENTRY gives field 1 to fieldCount.
std::vector<int> readFieldLengths(Engine& e) {
    console::RandomFile definitions =
        e.console.files().openRandom(fieldDefinitionFileName(e), kEntryRecordLength);
    std::vector<int> lengths;
    for (int field = 1; field <= e.pages.fieldCount; ++field) {
        lengths.push_back(parseFieldDefinition(definitions.read(field + 1)).length);
        showFittingProgress(e, field);
    }
    definitions.close();
    return lengths;
}

}  // namespace

void fitAnswersToFields(Engine& e) { fitAnswersToLengths(e.answers, readFieldLengths(e)); }

void fitAnswersToLengths(Answers& answers, const std::vector<int>& lengths) {
    for (int field = 1; field <= static_cast<int>(lengths.size()); ++field) {
        const std::string& answer = answers[field];
        const auto room = static_cast<std::size_t>(std::max(lengths[static_cast<std::size_t>(field - 1)], 0));
        if (answer.size() > room) answers.set(field, answer.substr(0, room));
    }
}

}  // namespace tov
