/*
 * Gives viewer tests a small disposable program to drive: the constructor builds console and
 * engine over a temporary folder, and the destructor deletes that folder. Tests write help or
 * other files into it, run a step until it returns or the keys are used up, then read text and
 * colours back from the console's screen. writeHelpStat patches a file that writeHelp must have
 * created first.
 */
#include "viewer_console.hpp"

#include <fstream>
#include <map>

#include "console/printer.hpp"
#include "engine/messages.hpp"
#include "support/engine_harness.hpp"

namespace tov::testing {

namespace {

constexpr int kHelpTextRecord = 80;
constexpr int kHelpStatRecord = 8;

console::DriveConfig programDisketteOnly(const std::filesystem::path& directory) {
    console::DriveConfig drives;
    drives.programDiskette = directory;
    return drives;
}

// Also cuts: a text longer than the length loses its tail, so one long line cannot shift the
// records after it.
std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

std::string fourDigits(int number) {
    std::string text = std::to_string(number);
    return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

}  // namespace

ViewerConsole::ViewerConsole()
    : directory(makeTemporaryFolder("tov-viewers")),
      console(backend, programDisketteOnly(directory), std::make_unique<console::CapturePrinter>(), 1),
      engine(console) {
    engine.fileExt = "TST";
    engine.lastKeyTime = console.secondsOfDay();
    for (int entry = 1; entry <= 9; ++entry)
        engine.palette[static_cast<std::size_t>(entry)] = console::Colour{static_cast<std::uint8_t>(entry), 0};
    for (int m = 4; m <= 400; ++m) {
        // Numbers whose slot is not above 0 have no place in the table and are passed over.
        const int slot = messageSlot(m);
        if (slot > 0) engine.messages[static_cast<std::size_t>(slot)] = padded("MSG " + std::to_string(m), 80);
    }
}

ViewerConsole::~ViewerConsole() {
    // The error_code form reports a failure without throwing, so nothing escapes from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void ViewerConsole::writeFile(std::string_view name, std::string_view bytes) {
    std::ofstream out(directory / std::string(name), std::ios::binary);
    out << bytes;
}

void ViewerConsole::writeHelp(const std::vector<HelpTopicText>& topics) {
    std::string text;
    std::map<int, std::string> stats;
    int record = 0;
    for (const HelpTopicText& topic : topics) {
        const int first = record + 1;
        text += padded(topic.title, kHelpTextRecord);
        for (const std::string& line : topic.lines) text += padded(line, kHelpTextRecord);
        // Records count from 1 and run on across topics: a first topic with two lines takes 1 to
        // 3, a second with one line takes 4 and 5.
        record = first + static_cast<int>(topic.lines.size());
        stats[topic.number] = fourDigits(first) + fourDigits(record);
    }
    writeFile("HELPTEXT.TST", text);
    std::string stat;
    const int lastTopic = stats.empty() ? 0 : stats.rbegin()->first;
    // A stat record is found by its topic number, so a number not in the list gets eight blanks to
    // keep the later ones in place.
    for (int n = 1; n <= lastTopic; ++n) stat += stats.count(n) ? stats[n] : std::string(kHelpStatRecord, ' ');
    writeFile("HELPSTAT.TST", stat);
}

void ViewerConsole::writeHelpStat(int topic, std::string_view record) {
    // Opening for input as well keeps the existing records; output alone would empty the file.
    // Topic 3 then starts at byte 16.
    std::fstream file(directory / "HELPSTAT.TST", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(topic - 1) * kHelpStatRecord);
    file << padded(std::string(record), kHelpStatRecord);
}

std::optional<Step> ViewerConsole::runUntilKeysRunOut(const std::function<Step()>& step) {
    try {
        return step();
    } catch (const console::ScriptEnded&) {
        return std::nullopt;
    }
}

std::string ViewerConsole::text(int row, int column, int length) const {
    return console.screen().text(row, column, length);
}

std::string ViewerConsole::rowText(int row) const { return console.screen().rowText(row); }

console::Colour ViewerConsole::colourAt(int row, int column) const {
    return console.screen().cell(row, column).colour;
}

// The lines keep their own length here; writeHelp fills them to a full record.
std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("LINE " + std::to_string(n));
    return lines;
}

}  // namespace tov::testing
