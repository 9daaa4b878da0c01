#include <string>

#include "console/dos_error.hpp"
#include "essay/essay_editor.hpp"
#include "essay/print_layout.hpp"
#include "forms/application.hpp"

namespace tov::essay {

namespace {

void send(forms::PrinterObject& printer, const PrintStep& step) {
    if (step.kind == PrintStep::Kind::Line) return printer.printLine(step.text);
    printer.newPage();
}

// After a failure the job is still handed on, so that the lines already sent get printed.
void finishQuietly(forms::PrinterObject& printer) {
    try {
        printer.endDocument();
    } catch (const console::DosError&) {
    }
}

}  // namespace

// What is in the edit box goes to the printer, saved or not; any printer error ends the job.
void EssayEditor::printEssay() {
    forms::PrinterObject& printer = application_.printer();
    printer.setDevice("LPT1:");
    try {
        for (const PrintStep& step : layoutEssayPrint(form_.txtEdit.text())) send(printer, step);
        printer.endDocument();
    } catch (const console::DosError& error) {
        finishQuietly(printer);
        application_.notify(kBoxTitle,
                            std::string(console::standardErrorText(error.number())) + "\r\rCan't print current file.");
    }
}

}  // namespace tov::essay
