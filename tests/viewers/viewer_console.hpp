#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"

namespace tov::testing {

// One help topic as the data set delivers it: a title record and its text lines.
struct HelpTopicText {
    int number = 1;
    std::string title;
    std::vector<std::string> lines;
};

// An engine on the headless console over a program diskette in a fresh temporary folder,
// for driving the viewers without a data set. Palette entry i is foreground i on black, the
// extension "TST", and message m reads "MSG m".
class ViewerConsole {
public:
    ViewerConsole();
    ~ViewerConsole();

    void writeFile(std::string_view name, std::string_view bytes);
    // HELPSTAT.TST and HELPTEXT.TST holding the topics one after the other.
    void writeHelp(const std::vector<HelpTopicText>& topics);
    // A HELPSTAT record as it stands (8 characters), for topics with nonsense numbers.
    void writeHelpStat(int topic, std::string_view record);

    // Runs a step until it returns; nothing when the key script ran out first, so that the
    // screen can be looked at where the viewer waits.
    std::optional<Step> runUntilKeysRunOut(const std::function<Step()>& step);

    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const;
    console::Colour colourAt(int row, int column) const;
    console::Colour palette(int entry) const { return engine.palette[static_cast<std::size_t>(entry)]; }

    std::filesystem::path directory;
    console::HeadlessBackend backend;
    console::Console console;
    Engine engine;
};

// "LINE n" padded to 80 characters, the text lines of a numbered topic.
std::vector<std::string> numberedLines(int count);

}  // namespace tov::testing
