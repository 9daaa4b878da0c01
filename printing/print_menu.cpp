/*
 * Takes the user from the list of templates to a print job: a number, a quantity, then a key press
 * once the printer is ready. The prompts share one screen row, each written over the one before.
 * The choice, the entry count and the copies travel to the job in e.print, and the returned step
 * starts it. Escape or the last entry leaves before a choice is stored.
 */
#include "printing/print_menu.hpp"

#include <string>
#include <vector>

#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "printing/derived_answers.hpp"
#include "printing/print_choices.hpp"

namespace tov {

namespace {

// The menu's two colour pairs are its own, whatever the palette.
constexpr console::Colour kHeadingColour{6, 0};
constexpr console::Colour kMenuColour{7, 0};

constexpr int kFirstEntryRow = 4;
constexpr int kPromptRow = 24;
// "TYPE DESIRED NUMBER " fills columns 1 to 20, so the key shows right after it.
constexpr int kKeyEchoColumn = 21;
// Nine entries or more no longer fit double spaced above the prompt.
constexpr int kSingleSpacedFrom = 9;

void selectColour(Engine& e, console::Colour colour) { e.console.screen().setColour(colour); }

void drawMenu(Engine& e, const std::vector<std::string>& choices) {
    e.console.screen().clear();
    selectColour(e, kHeadingColour);
    locate(e, 1, 35);
    print(e, "PRINT MENU");
    selectColour(e, kMenuColour);
    locate(e, kFirstEntryRow, 1);
    const int count = static_cast<int>(choices.size());
    for (int i = 1; i <= count; ++i) {
        printLine(e, numberTextForScreen(i) + " " + choices[static_cast<std::size_t>(i - 1)]);
        if (count < kSingleSpacedFrom) printLine(e, "");
    }
}

console::Key askForNumber(Engine& e) {
    selectColour(e, kHeadingColour);
    locate(e, kPromptRow, 1);
    print(e, "TYPE DESIRED NUMBER ");
    const console::Key key = e.console.waitKey();
    locate(e, kPromptRow, kKeyEchoColumn);
    print(e, key);
    selectColour(e, kMenuColour);
    return key;
}

// Blanks the echoed key only; the prompt itself is written again by the next askForNumber.
void refuseNumber(Engine& e) {
    e.console.beep();
    locate(e, kPromptRow, kKeyEchoColumn);
    print(e, " ");
}

int askForCopies(Engine& e) {
    locate(e, kPromptRow, 1);
    print(e, "QUANTITY (1 TO 9) .... default = 1 ");
    e.editLine = e.console.waitKey();
    const char c = static_cast<char>(console::characterCode(e.editLine));
    // The digit's distance from '0' is the number, so '3' gives 3; '0', Enter or a letter gives 1.
    return c >= '1' && c <= '9' ? c - '0' : 1;
}

void waitUntilPrinterReady(Engine& e) {
    locate(e, kPromptRow, 1);
    print(e, "MAKE SURE YOUR PRINTER IS READY .... (hit any key to continue)");
    e.editLine = e.console.waitKey();
}

// Leaving the menu shows the page that was current, its definitions loaded again.
Step leaveMenu() { return Step::EnterPageAtLoad; }

}  // namespace

Step showPrintMenu(Engine& e) {
    e.print.printCopies = 1;
    fillDerivedAnswers(e.answers);
    const std::vector<std::string> choices = readPrintChoices(e.console.files(), e.fileExt);
    const int count = static_cast<int>(choices.size());
    drawMenu(e, choices);

    int choice = 0;
    for (;;) {
        const console::Key key = askForNumber(e);
        if (console::characterCode(key) == console::ascii::Escape) return leaveMenu();
        choice = roundToInt(numericValue(key));
        if (choice >= 1 && choice <= count) break;
        refuseNumber(e);
    }
    // The last entry is the cancel line that readPrintChoices appends: with five templates count
    // is 7, and 7 cancels.
    if (choice == count) return leaveMenu();

    e.print.printChoice = choice;
    // The job finds "All of the above" as choiceCount - 1: with a count of 7, choice 6 prints
    // templates 1 to 5.
    e.print.choiceCount = count;
    e.print.printCopies = askForCopies(e);
    waitUntilPrinterReady(e);
    return Step::PrintJob;
}

}  // namespace tov
