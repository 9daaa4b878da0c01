// Start-up: palette, fixed values, INFO, the message table, the page table and the two
// definition files that stay open for the whole run. A data set the engine cannot run on
// ends the program here, with the file and the fault named, instead of failing later.
#include "program/startup.hpp"

#include <string>
#include <utility>

#include "console/dos_error.hpp"
#include "engine/display.hpp"
#include "engine/messages.hpp"
#include "engine/page_model.hpp"
#include "engine/palette.hpp"
#include "program/data_set_checks.hpp"
#include "program/info_file.hpp"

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

void takeInfo(Engine& e) {
    console::SequentialReader in = openInfo(e);
    InfoFile info = readInfo(in);
    in.close();
    e.diskLabel = std::move(info.diskLabel);
    e.fileExt = std::move(info.fileExt);
    e.nameFieldA = info.nameFieldA;
    e.nameFieldB = info.nameFieldB;
}

void openDefinitionFiles(Engine& e) {
    const std::string entry = "ENTRY." + e.fileExt;
    const std::string screen = "SCREEN." + e.fileExt;
    e.entryFile = e.console.files().openRandom(entry, kEntryRecordLength);
    e.screenFile = e.console.files().openRandom(screen, kScreenRecordLength);
    requireFieldRecords(*e.entryFile, entry, e.pages);
    requireLineRecords(*e.screenFile, screen, e.pages);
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
    readDataFile("INFO", [&] { takeInfo(e); });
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
