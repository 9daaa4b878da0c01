#include "viewers/page_examples.hpp"

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kHowToGoOnMessage = 145;

// Line k of EXAMPLE is the example answer of field k: the earlier fields' lines are passed
// over, and each example starts one column right of its field's opening bracket.
void showExamples(Engine& e, console::SequentialReader& examples) {
    const int first = pageFirstField(e, e.currentPage);
    const int last = pageLastField(e, e.currentPage);
    for (int field = 1; field < first; ++field) examples.lineRead();
    setColour(e, fieldColour);
    for (int field = first; field <= last; ++field) {
        const std::string example = examples.lineRead();
        const FieldDefinition& definition = fieldDef(e, field);
        locate(e, definition.row, definition.column + 1);
        print(e, example);
    }
}

}  // namespace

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
