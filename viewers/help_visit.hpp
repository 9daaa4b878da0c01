#pragma once

#include <string>
#include <utility>

#include "console/files.hpp"
#include "engine/engine.hpp"
#include "viewers/help_topic.hpp"

namespace tov {

// One visit of the help viewer: the topic on show, HELPTEXT open for the whole visit, and
// the line the display has reached. The keys move the display by setting helpLine.
struct HelpVisit {
    HelpVisit(HelpTopic topic, console::RandomFile text) : topic(topic), text(std::move(text)) {}

    HelpTopic topic;
    console::RandomFile text;
    std::string title;
    int helpLine = 0;    // the record of the text line last shown
    int helpPage = 1;    // the page whose header is on the screen
    int screenRow = 4;   // the row of the next text line
};

// Clears the screen and draws the title, the rule and the page indicator of helpLine's page.
void drawHelpHeader(Engine& e, HelpVisit& visit);
void drawKeyLegend(Engine& e);
// A text line on screenRow; the row below it stays empty.
void showHelpLine(Engine& e, HelpVisit& visit, const std::string& line);

}  // namespace tov
