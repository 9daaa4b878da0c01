#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"
#include "popup/list_position.hpp"

namespace tov::testing {

// A headless PC whose program diskette is a fresh temporary folder, with an engine on it
// that has the colour palette and the extension "TST". For driving the list windows
// directly, without a data set.
class ListConsole {
public:
    ListConsole();
    ~ListConsole();

    void writeFile(std::string_view name, std::string_view bytes);
    // A code data file: record 1 holds the count, then one record per entry.
    void writeCodeData(std::string_view name, const std::vector<std::string>& entries, int recordLength);

    void type(std::string_view keys) { backend.type(keys); }
    void press(const console::Key& key) { backend.press(key); }

    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const;
    console::Colour colourAt(int row, int column) const;
    console::Colour palette(int entry) const { return engine.palette[static_cast<std::size_t>(entry)]; }
    // The rows whose cell at `column` has the highlight colour.
    std::vector<int> highlightedRows(int column) const;

    std::filesystem::path directory;
    console::HeadlessBackend backend;
    console::Console console;
    Engine engine;
};

// An index file in the list format: title, record count, widths, shown and returned columns,
// and the 36 jump entries.
struct IndexFile {
    std::string title = "COUNTRY";
    int recordCount = 1;
    std::vector<int> widths{2, 30};
    std::vector<int> shown{2, 1};
    std::vector<int> returned{1, 2};
    JumpTable jumps{};

    std::string text() const;
};

// `count` entries "Knnnnnnn" + the name "ENTRY nnnnnnn", for lists of any length.
std::vector<std::string> numberedEntries(int count);

}  // namespace tov::testing
