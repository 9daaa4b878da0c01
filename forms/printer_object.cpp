/*
 * Turns a form's print calls into bytes for the console printer, building each line with its
 * ending first.
 */
#include "forms/printer_object.hpp"

#include <string>

#include "console/printer.hpp"

namespace tov::forms {

void PrinterObject::printLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    printer_.send(line);
}

void PrinterObject::newPage() { printer_.send("\f"); }

void PrinterObject::endDocument() { printer_.endJob(); }

}  // namespace tov::forms
