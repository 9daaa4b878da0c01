// PRINTCTL and PRINTk, MAPUNIV, APP95 and UNIV95: the print templates, map.txt and answers.txt.
#include <algorithm>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// A blank, a lowercase letter or punctuation is refused, so it ends the reference that
// templateLine is collecting.
bool isMarkerCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The field name a marker can use instead of its digits: one that compiles to the same digits.
std::string markerReference(const DecompileContext& context, const std::string& digits) {
    // The number stays a double until the range check has passed, so a digit string too long for
    // an int is returned unchanged and never reaches the cast. The name lookup below needs
    // fieldNames to hold an entry for each field up to fieldCount.
    double number = isDigits(digits) ? numericValue(digits) : 0;
    if (number < 1 || number > context.fieldCount) return digits;
    int field = static_cast<int>(number);
    const std::string& name = context.fieldNames[field - 1];
    // The name stands for the field number padded to the name's own length, or to the number's
    // length if that is longer. Field 7 with a three-letter name stands for 007, so the digits 007
    // become the name while 7 or 07 stay as digits.
    return zeroPadded(field, static_cast<int>(std::max(name.size(), std::to_string(field).size()))) == digits ? name
                                                                                                              : digits;
}

// A marker may name a field, the check-pass tally after the last field, or a slot of the engine.
bool isPrintableSlot(const DecompileContext& context, const std::string& digits) {
    // A marker with nothing between "@&" and the blank is accepted and passes through without a
    // reference.
    if (digits.empty()) return true;
    if (!isDigits(digits)) return false;
    double number = numericValue(digits);
    // With 600 fields, 0 to 601 and 606 to 610 pass, while 602 to 605 are refused.
    return number <= context.fieldCount + 1 || (number >= firstEngineSlot && number <= lastEngineSlot);
}

// A template line with its markers naming fields; a marker the compiler would refuse is noted and
// shown with a blank between "@" and "&".
std::string templateLine(DecompileContext& context, const std::string& line, const std::string& file, int number) {
    std::string result;
    std::size_t i = 0;
    while (i < line.size()) {
        auto marker = line.find("@&", i);
        if (marker == std::string::npos) break;
        auto end = marker + 2;
        while (end < line.size() && isMarkerCharacter(line[end])) ++end;
        std::string reference = line.substr(marker + 2, end - marker - 2);
        // The blank is only tested here, not copied: i moves to it below, and it goes out with the
        // next stretch of text. A marker that runs up to the end of the line has no blank after it
        // and is refused.
        if (end < line.size() && line[end] == ' ' && isPrintableSlot(context, reference)) {
            result += line.substr(i, marker + 2 - i) + markerReference(context, reference);
        } else {
            context.note(file, number, "a marker '@&" + reference + "' that is not a field number followed by a blank");
            // The copy stops after "@", so "@&12x" comes out as "@ &12x" and no longer reads as a
            // marker. The x is not part of the reference and follows with the rest of the line.
            result += line.substr(i, marker + 1 - i) + " &" + reference;
        }
        i = end;
    }
    // This adds what follows the last marker, or the whole line if it has none.
    return oneLine(context, result + line.substr(std::min(i, line.size())), file, number);
}

// Item 0 of PRINTCTL is the number of templates and item k is the choice text of PRINTk, which is
// why notes on a choice give line k + 1. Without PRINTCTL no print source is written.
void printSources(DecompileContext& context, SourceTexts& sources) {
    std::string control = context.named("PRINTCTL");
    if (!context.file(control)) return;
    auto items = context.listItems(control);
    // The limit of 99 keeps the number at the front of each source name to two digits.
    int count = items.empty() ? 0 : std::clamp(numberIn(items[0]), 0, 99);
    for (int k = 1; k <= count; ++k) {
        std::string name = context.named("PRINT" + std::to_string(k));
        std::string choice = static_cast<std::size_t>(k) < items.size() ? items[k] : "";
        std::string text = "@choice " + oneLine(context, choice, control, k + 1) + "\n";
        bool ended = false;
        int number = 0;
        for (const auto& line : context.lines(name)) {
            text += templateLine(context, line, name, ++number) + "\n";
            // The assignment inside the condition is intended. The END FILE line has already been
            // added to the text at this point, and whatever follows it in the template is left
            // out.
            if ((ended = line.rfind("END FILE", 0) == 0)) break;
        }
        // A template that is missing or has no end line still gives a source that closes with END
        // FILE, so the choices keep their numbers.
        if (!ended) {
            context.note(name, 0, context.file(name) ? "has no END FILE line" : "is missing");
            text += "END FILE\n";
        }
        // The leading number keeps the names apart when two choices reduce to the same words.
        // Choice 3 without usable words becomes 03-template.print.
        sources[(k < 10 ? "0" : "") + std::to_string(k) + "-" +
                (fileNameWords(choice).empty() ? "template" : fileNameWords(choice)) + ".print"] = text;
    }
}

// Line j of MAPUNIV holds the field for common slot j, and 0 means that the slot has none. Lines
// beyond commonSlotCount are ignored after the note.
void mapSource(DecompileContext& context, SourceTexts& sources) {
    std::string name = context.named("MAPUNIV");
    auto lines = context.lines(name);
    if (lines.size() != static_cast<std::size_t>(commonSlotCount))
        context.note(name, 0, "holds " + std::to_string(lines.size()) + " lines, not 971");
    std::vector<int> map;
    for (std::size_t j = 0; j < lines.size() && j < static_cast<std::size_t>(commonSlotCount); ++j)
        map.push_back(std::clamp(numberIn(lines[j]), 0, commonSlotCount));
    std::string text = "# common-order slot = field; a range a-b maps the slots a..b to the fields F, F+1, ...\n";
    for (std::size_t j = 0; j < map.size();) {
        std::size_t end = j + 1;
        while (end < map.size() && map[j] != 0 && map[end] == map[j] + static_cast<int>(end - j)) ++end;
        if (map[j] != 0) {
            // end is the zero-based index after the run, which equals the one-based number of its
            // last slot, so it is printed without adding 1.
            std::string slots = std::to_string(j + 1) + (end - j > 1 ? "-" + std::to_string(end) : "");
            text += slots + std::string(slots.size() < 9 ? 9 - slots.size() : 1, ' ') + context.fieldReference(map[j]) +
                    "\n";
        }
        j = end;
    }
    sources["map.txt"] = text;
}

// Line f of APP95 is the answer to field f. Empty answers are skipped, but f still counts them, so
// later answers stay with their fields. An answer that starts with a blank is noted and still
// written.
void answerSource(DecompileContext& context, SourceTexts& sources) {
    std::string name = context.named("APP95");
    auto lines = context.lines(name);
    std::string text = "# a saved application: field = answer\n";
    for (std::size_t f = 1; f <= lines.size() && f <= static_cast<std::size_t>(savedFieldCount); ++f) {
        std::string answer = lines[f - 1];
        if (answer.empty()) continue;
        if (answer[0] == ' ') context.note(name, static_cast<int>(f), "an answer that starts with a blank");
        text += context.fieldReference(static_cast<int>(f)) + " = " +
                oneLine(context, answer, name, static_cast<int>(f)) + "\n";
    }
    sources["answers.txt"] = text;
}

}  // namespace

void decompilePrints(DecompileContext& context, SourceTexts& sources) { printSources(context, sources); }

// Each source is written only if its file exists, so a data set without one of them gets no source
// for it rather than one with just a heading.
void decompileMapAndAnswers(DecompileContext& context, SourceTexts& sources) {
    if (context.file(context.named("MAPUNIV"))) mapSource(context, sources);
    if (context.file(context.named("APP95"))) answerSource(context, sources);
}

}  // namespace tov::datatool
