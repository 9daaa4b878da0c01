/*
 * Paints pages by running the real engine without a user. After start-up, each wanted page is
 * entered in turn on the same engine, which runs until it asks for a key; as no keys are queued,
 * that request ends the run with the finished screen still in place. The screen is then stored
 * together with the positions of the page's fields.
 */
#include "tools/preview/page_pictures.hpp"

#include <stdexcept>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/printer.hpp"
#include "engine/engine.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"
#include "program/run.hpp"
#include "program/startup.hpp"
#include "tools/preview/temporary_folder.hpp"

namespace tov::preview {

namespace fs = std::filesystem;

namespace {

// Runs the program from `first` until it waits for a key that never comes.
void runUntilItWaits(Engine& e, Step first) {
    // ScriptEnded is the normal way out here; any other exception goes on to the caller.
    try {
        runSteps(e, first);
    } catch (const console::ScriptEnded&) {
    }
}

std::vector<FieldPlace> fieldPlaces(const Engine& e, int page) {
    std::vector<FieldPlace> places;
    // A page whose last field number is below its first yields an empty list.
    for (int f = pageFirstField(e, page); f <= pageLastField(e, page); ++f) {
        const FieldDefinition definition = fieldDef(e, f);
        places.push_back({f, definition.row, definition.column, definition.length});
    }
    return places;
}

void showPage(Engine& e, int page, bool examples) {
    e.currentPage = page;
    e.currentField = pageFirstField(e, page);
    // The page has to be entered before its examples are asked for, since they are shown on top of
    // it.
    runUntilItWaits(e, Step::EnterPageAtLoad);
    if (examples) runUntilItWaits(e, Step::PageExamples);
}

}  // namespace

std::vector<PagePicture> paintPages(const fs::path& dataSet, const PictureRequest& request) {
    // Declared before the console and engine, so it is destroyed after them and the folder exists
    // as long as they do.
    const TemporaryFolder diskette("tovdata-preview-");   // drive A:, empty: no saved application is offered
    console::HeadlessBackend keyboard;
    console::DriveConfig drives;
    drives.programDiskette = dataSet;
    drives.disketteA = {diskette.path()};
    console::Console console(keyboard, drives, std::make_unique<console::CapturePrinter>(), 1995);
    Engine e(console);
    startUp(e);   // a DataSetError names what the program cannot start on
    std::vector<PagePicture> pictures;
    for (int page = 1; page <= e.pages.pageCount; ++page) {
        if (request.onlyPage != 0 && page != request.onlyPage) continue;
        showPage(e, page, request.examples);
        // The picture holds a screen of its own, so painting the next page does not alter it.
        pictures.push_back({page, console.screen(), fieldPlaces(e, page)});
    }
    // Only a page number outside the data set gets here; without one, a data set of no pages
    // simply gives an empty list.
    if (request.onlyPage != 0 && pictures.empty())
        throw std::runtime_error("the data set has no page " + std::to_string(request.onlyPage) + " (it has " +
                                 std::to_string(e.pages.pageCount) + ")");
    return pictures;
}

}  // namespace tov::preview
