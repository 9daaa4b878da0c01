// After a transfer every answer is cut to the length of its field, field by field, with
// the progress on the message line.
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

void cutToLength(Engine& e, int field, int length) {
    const std::string& answer = e.answers[field];
    const auto room = static_cast<std::size_t>(std::max(length, 0));
    if (answer.size() > room) e.answers.set(field, answer.substr(0, room));
}

}  // namespace

void fitAnswersToFields(Engine& e) {
    console::RandomFile definitions =
        e.console.files().openRandom(fieldDefinitionFileName(e), kEntryRecordLength);
    for (int field = 1; field <= e.pages.fieldCount; ++field) {
        const std::string record = definitions.read(field + 1);
        showFittingProgress(e, field);
        cutToLength(e, field, parseFieldDefinition(record).length);
    }
    definitions.close();
}

}  // namespace tov
