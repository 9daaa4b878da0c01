#include "viewers/page_examples.hpp"

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kHowToGoOnMessage = 145;

// Each example starts one column right of its field's opening bracket.
void showExamples(Engine& e, console::SequentialReader& examples) {
    setColour(e, fieldColour);
    readPageExamples(examples, pageFirstField(e, e.currentPage), pageLastField(e, e.currentPage),
                     [&](int field, const std::string& example) {
                         const FieldDefinition& definition = fieldDef(e, field);
                         locate(e, definition.row, definition.column + 1);
                         print(e, example);
                     });
}

}  // namespace

void readPageExamples(console::SequentialReader& examples, int firstField, int lastField,
                      const std::function<void(int field, const std::string& example)>& take) {
    for (int field = 1; field < firstField; ++field) examples.lineRead();
    for (int field = firstField; field <= lastField; ++field) take(field, examples.lineRead());
}

Step showPageExamples(Engine& e) {
    console::SequentialReader examples = e.console.files().openForInput("EXAMPLE." + e.fileExt);
    paintPage(e);
    showExamples(e, examples);
    examples.close();
    clearTypingAndShowMessage(e, kHowToGoOnMessage);
    e.keyPressed = e.console.waitKey();
    // The page comes back with the applicant's own answers; the key does nothing else.
    return Step::RepaintPage;
}

}  // namespace tov
