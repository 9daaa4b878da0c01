#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/colour.hpp"
#include "console/console.hpp"
#include "engine/answers.hpp"
#include "engine/capacities.hpp"
#include "engine/check_state.hpp"
#include "engine/field_definition.hpp"
#include "engine/popup_state.hpp"
#include "engine/print_state.hpp"
#include "engine/step.hpp"
#include "engine/storage_state.hpp"
#include "engine/viewer_state.hpp"

namespace tov {

// Palette entries 1 to 9.
enum PaletteEntry : int {
    normalColour = 1,
    fieldColour = 2,
    textColour3 = 3,
    activeFieldColour = 4,
    editLineColour = 5,
    messageColour = 6,
    checkingColour = 7,
    promptColour = 8,
    spareColour = 9,
};

// What activation and the keys are in the middle of.
enum class EntryMode {
    Normal,     // the applicant answers fields
    StartUp,    // the saved application is not loaded yet: the first activation loads it
    Checking,   // a check pass handed a field to the applicant; its keys give control back
    ListHelp,   // help was called from a pick list: the field's activation opens the list again
};

// The page table of STATS and SKIP, indexed by page 1..30 (index 0 unused).
struct PageTable {
    int pageCount = 0;
    int fieldCount = 0;
    std::array<int, kMaxPages + 1> firstLine{}, lastLine{}, firstField{}, lastField{};
    std::array<std::string, kMaxPages + 1> skip{};
};

// A page's field definitions and screen lines as first read. The data set does not change
// while the program runs, so every later entry of the page takes them from here.
struct PageRecords {
    std::optional<std::vector<FieldDefinition>> fieldDefs;
    std::optional<std::vector<std::string>> screenLines;
};

// What the engine knows of the run, apart from the console it runs on and the files it holds
// open: a copy of it is the run's state, to go on with on another console.
struct EngineState {
    std::vector<std::string> commandWords;   // the command line's words that are not options

    // Configuration (INFO) and the palette
    std::string diskLabel;
    std::string fileExt;
    int nameFieldA = 0;
    int nameFieldB = 0;
    int colourMode = 1;                                 // 1 colour, 0 monochrome
    std::array<console::Colour, 10> palette{};          // entries 1..9

    // The message table
    std::array<std::string, kMessageSlots> messages{};  // 80 characters each
    int lastMessage = 0;
    int messageNo = 0;
    int messageSlotShown = 0;   // the slot last computed by showMessage (0: a composed text)
    int lastMessageNo = 0;

    // The page table and the page on screen
    PageTable pages;
    std::array<PageRecords, kMaxPages + 1> pageRecords{};   // [page]
    std::vector<FieldDefinition> pageFieldDefs;         // [k - 1] is entry k, taken at the page load
    std::vector<std::string> pageScreenLines;           // [k - 1] is entry k

    Answers answers;

    // The position and the current field
    int currentPage = 1;
    int currentField = 1;
    int pageShown = 0;
    int fieldRow = 1, fieldCol = 1, fieldLen = 0;
    int fieldType = 0, nextFieldType = 0;

    // The edit line
    std::string editLine;
    int cursorPos = 1;
    int editLen = 79;
    std::string clipboard;
    bool pendingEnter = false;
    int pendingEnterField = 0;       // the field pendingEnter was set on: it acts only there
    bool editLineIsPrompt = false;   // Ctrl+J reads a page number into editLine: no answer

    // The keyboard loop
    console::Key keyPressed;
    double lastKeyTime = 0;
    double idleLimit = 180;
    bool untouched = true;
    EntryMode entryMode = EntryMode::Normal;
    int idleMarkRow = 12, idleMarkColumn = 38;
    long keysRead = 0;                      // keys the keyboard loop has read, for the gate below
    // Fields activated since the last key: a data set whose fields hand on to each other
    // without end (action fields, lists that open by themselves) is stopped at a field.
    int activationsSinceKey = 0;
    // The check gate (type 51) last started the check pass from this field before this many
    // keys: reached again with no key in between, it waits for keys instead of starting again.
    int checkGateField = 0;
    long checkGateKeys = -1;

    ErrorContext errorContext = ErrorContext::None;

    // The modules' own state
    CheckPassState check;
    StorageState storage;
    PrintState print;
    PopupState popup;
    ViewerState viewers;
};

// The one state object of the application engine. Every module reads and writes it;
// there is no other channel between them.
struct Engine : EngineState {
    explicit Engine(console::Console& console) : console(console) {}
    // On `console`, in the state of an engine over the same data set; no definition file open yet.
    Engine(console::Console& console, const EngineState& state) : EngineState(state), console(console) {}

    console::Console& console;
    std::optional<console::RandomFile> entryFile;   // open for the whole run
    std::optional<console::RandomFile> screenFile;
};

}  // namespace tov
