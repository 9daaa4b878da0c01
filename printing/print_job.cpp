#include "printing/print_job.hpp"

#include "printing/marker.hpp"
#include "printing/print_menu.hpp"
#include "printing/template_line.hpp"

namespace tov {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFormFeed = "\f";

// The templates the choice stands for: one, or all of them for "All of the above".
struct TemplateRange {
    int first = 1;
    int last = 0;
};

TemplateRange templatesOf(const PrintState& print) {
    const int allOfTheAbove = print.choiceCount - 1;
    if (print.printChoice != allOfTheAbove) return {print.printChoice, print.printChoice};
    // An empty control file has no template to print.
    return {1, allOfTheAbove - 1};
}

void printLine(console::Printer& printer, const std::string& line, const Answers& answers) {
    printer.send(replaceMarkers(line, answers) + std::string(kLineEnd));
}

}  // namespace

std::string templateName(int choice, std::string_view fileExt) {
    return "PRINT" + std::to_string(choice) + "." + std::string(fileExt);
}

void printTemplate(console::Console& console, std::string_view name, const Answers& answers) {
    printTemplate(console.files().openForInput(name), console.printer(), answers);
}

void printTemplate(console::SequentialReader file, console::Printer& printer, const Answers& answers) {
    for (;;) {
        const std::string line = file.lineRead();
        switch (templateLineKind(line)) {
        case TemplateLine::EndOfFile:
            printer.send(kFormFeed);
            file.close();
            return;
        case TemplateLine::EndOfPage:
            printer.send(std::string(kFormFeed) + std::string(kLineEnd));
            break;
        case TemplateLine::Text:
            printLine(printer, line, answers);
            break;
        }
    }
}

// Runs from its beginning again when the error recovery restarts it after a printer error.
Step printJob(Engine& e) {
    const TemplateRange range = templatesOf(e.print);
    for (int k = range.first; k <= range.last; ++k) {
        for (int copy = 1; copy <= e.print.printCopies; ++copy)
            printTemplate(e.console, templateName(k, e.fileExt), e.answers);
    }
    e.console.printer().endJob();
    e.editLine.clear();
    return Step::PrintMenu;
}

}  // namespace tov
