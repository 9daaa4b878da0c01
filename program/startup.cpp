// Start-up: palette, fixed values, INFO, the message table, the page table and the two
// definition files that stay open for the whole run. A data set the engine cannot run on
// ends the program here, with the file and the fault named, instead of failing later.
#include "program/startup.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "console/dos_error.hpp"
#include "console/numbers.hpp"
#include "engine/display.hpp"
#include "engine/messages.hpp"
#include "engine/page_model.hpp"
#include "engine/palette.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

bool commandLineAsksForMono(const Engine& e) {
    std::string tail;
    for (const std::string& word : e.commandWords) tail += word + " ";
    return tail.find("MONO") != std::string::npos || tail.find("mono") != std::string::npos;
}

void choosePalette(Engine& e) {
    e.colourMode = 1;
    loadColourPalette(e);
    if (e.console.monochromeAdapter() || commandLineAsksForMono(e)) {
        e.colourMode = 0;
        loadMonoPalette(e);
    }
}

void setFixedValues(Engine& e) {
    e.currentPage = 1;
    e.currentField = 1;
    e.untouched = true;
    e.idleLimit = 180;
    e.storage.dataDrive = "A:";
}

console::SequentialReader openInfo(Engine& e) {
    try {
        return e.console.files().openForInput("INFO");
    } catch (const console::DosError& error) {
        if (error.number() == console::dos::FileNotFound) throw NoInfoFile("INFO: File not found (error 53)");
        throw;
    }
}

void readInfo(Engine& e) {
    console::SequentialReader in = openInfo(e);
    e.diskLabel = in.listReadText();
    e.fileExt = in.listReadText();
    in.listReadNumber();   // two numbers the engine does not use
    in.listReadNumber();
    e.nameFieldA = roundToInt(in.listReadNumber());
    e.nameFieldB = roundToInt(in.listReadNumber());
    in.close();
    // Every data file's name is built with it, so it may be nothing but an extension.
    if (!isPlainDosExtension(e.fileExt))
        throw DataSetError("INFO: \"" + e.fileExt + "\" is not a file extension (1 to 3 letters or digits)");
}

// A definition file must hold every record the page table names (field f and screen line l in
// record f + 1 and l + 1): cut short, it would show empty pages and fields that take nothing.
void requireRecords(const console::RandomFile& file, const std::string& name, int lastNamed) {
    const long needed = lastNamed + 1L;
    if (file.recordCount() < needed)
        throw DataSetError(name + ": " + std::to_string(file.recordCount()) + " records; the page table names " +
                           std::to_string(needed));
}

int lastOf(const std::array<int, kMaxPages + 1>& items, int pageCount) {
    int last = 0;
    for (int p = 1; p <= pageCount; ++p) last = std::max(last, items[static_cast<std::size_t>(p)]);
    return last;
}

void openDefinitionFiles(Engine& e) {
    e.entryFile = e.console.files().openRandom("ENTRY." + e.fileExt, kEntryRecordLength);
    e.screenFile = e.console.files().openRandom("SCREEN." + e.fileExt, kScreenRecordLength);
    requireRecords(*e.entryFile, "ENTRY." + e.fileExt, lastOf(e.pages.lastField, e.pages.pageCount));
    requireRecords(*e.screenFile, "SCREEN." + e.fileExt, lastOf(e.pages.lastLine, e.pages.pageCount));
}

// Every page skipped with the answers still empty: the page entry would find no page to show.
void requireAPageShown(const Engine& e) {
    for (int p = 1; p <= e.pages.pageCount; ++p)
        if (!pageIsSkipped(e, p)) return;
    throw DataSetError("SKIP." + e.fileExt + ": every page is skipped");
}

// One reading step of start-up: a file error becomes a fault of the data set, named by the
// file the console reports (or the file the step reads first).
template <typename Reading>
void readDataFile(const std::string& file, Reading reading) {
    try {
        reading();
    } catch (const console::DosError& error) {
        const std::string& name = error.detail().empty() ? file : error.detail();
        throw DataSetError(name + ": " + std::string(console::standardErrorText(error.number())) + " (error " +
                           std::to_string(error.number()) + ")");
    }
}

}  // namespace

Step startUp(Engine& e) {
    choosePalette(e);
    setFixedValues(e);
    readDataFile("INFO", [&] { readInfo(e); });
    readDataFile("MESSAGES." + e.fileExt, [&] { loadMessageTable(e); });
    readDataFile("STATS." + e.fileExt, [&] { loadPageTable(e); });
    readDataFile("ENTRY." + e.fileExt, [&] { openDefinitionFiles(e); });
    requireAPageShown(e);
    e.entryMode = EntryMode::StartUp;
    return Step::IntroPages;
}

Step reopenDefinitionFiles(Engine& e) {
    readDataFile("ENTRY." + e.fileExt, [&] { openDefinitionFiles(e); });
    return Step::IntroPages;
}

Step endProgram(Engine& e) {
    setColour(e, normalColour);
    e.console.screen().clear();
    e.entryFile.reset();
    e.screenFile.reset();
    e.console.present();
    return Step::Finished;
}

}  // namespace tov
