#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/files.hpp"
#include "console/printer.hpp"
#include "engine/answers.hpp"

namespace tov {

// "PRINT" + k + "." + the data-file extension.
std::string templateName(int choice, std::string_view fileExt);

// One copy of one template: its lines with the answers merged in, up to its END FILE line.
// A template without one reads past its end (DosError 62).
void printTemplate(console::Console& console, std::string_view name, const Answers& answers);
// The same from the template opened, to `printer`.
void printTemplate(console::SequentialReader file, console::Printer& printer, const Answers& answers);

}  // namespace tov
