#pragma once

#include <memory>

#include "console/printer.hpp"

namespace tov::console {

// The printer of the browser build: every job goes to the page as text, the sheets laid out as
// the line printer puts them (web/print_view.js shows them and opens the browser's print dialog).
std::unique_ptr<Printer> makeWebPrinter();

}  // namespace tov::console
