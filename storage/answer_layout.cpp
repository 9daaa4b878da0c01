/*
 * Moves answers between memory and text files in two line orders: by field number, or in the order
 * of field numbers read from a map. Lines carry no field number, so position alone ties a line to
 * its answer.
 */
#include "storage/answer_layout.hpp"

#include <cmath>
#include <limits>

#include "console/numbers.hpp"

namespace tov {

void writeSavedLayout(console::FileWriter& out, const Answers& answers) {
    for (int i = 1; i <= kSavedFieldCount; ++i) out.writeLine(answers[i]);
}

void readSavedLayout(console::SequentialReader& in, Answers& answers) {
    for (int i = 1; i <= kSavedFieldCount; ++i) answers.set(i, in.lineRead());
}

int readMapNumber(console::SequentialReader& map) {
    const double number = map.listReadNumber();
    // A number no int can hold names no field; -1 is a slot Answers never has.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<int>::max() / 2) return -1;
    return roundToInt(number);
}

std::vector<std::string> commonOrderLines(console::SequentialReader& map, const Answers& answers) {
    std::vector<std::string> lines;
    lines.reserve(kCommonSlotCount);
    for (int j = 1; j <= kCommonSlotCount; ++j) lines.push_back(answers[readMapNumber(map)]);
    return lines;
}

std::vector<std::string> readCommonOrderLines(console::SequentialReader& in) {
    std::vector<std::string> lines;
    lines.reserve(kCommonSlotCount);
    for (int j = 1; j <= kCommonSlotCount; ++j) lines.push_back(in.lineRead());
    return lines;
}

void writeCommonOrderLines(console::FileWriter& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out.writeLine(line);
}

}  // namespace tov
