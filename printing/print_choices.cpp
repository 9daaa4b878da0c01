#include "printing/print_choices.hpp"

#include "console/numbers.hpp"

namespace tov {

std::vector<std::string> readPrintChoices(console::FileSystem& files, std::string_view fileExt) {
    return readPrintChoices(files.openForInput("PRINTCTL." + std::string(fileExt)));
}

std::vector<std::string> readPrintChoices(console::SequentialReader control) {
    // A count beyond the items the file holds ends in a read past its end (DosError 62).
    const int count = roundToInt(control.listReadNumber());
    std::vector<std::string> choices;
    for (int k = 1; k <= count; ++k) choices.push_back(control.listReadText());
    control.close();
    choices.emplace_back("All of the above");
    choices.emplace_back("Cancel print and return to application");
    return choices;
}

}  // namespace tov
