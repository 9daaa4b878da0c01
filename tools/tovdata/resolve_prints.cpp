// Print templates: markers naming fields become markers with the field's number.
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Any other character ends the reference, lower-case letters included.
bool isMarkerCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// A marker may name a field, the check-pass tally after the last field, or a slot of the engine.
bool isPrintableSlot(double number, int fieldCount) {
    // The number is a double, so a long row of digits is compared without overflowing an integer.
    return number <= fieldCount + 1 || (number >= firstEngineSlot && number <= lastEngineSlot);
}

// Copies the line piece by piece, replacing what follows each "@&". With SURNAME as field 12,
// "@&SURNAME " becomes "@&0000012 ", which keeps the text after it in its column.
std::string resolveLine(const std::string& line, const SourcePlace& at, const FieldNames& names, Problems& problems) {
    std::string result;
    std::string::size_type i = 0;
    while (i < line.size()) {
        auto marker = line.find("@&", i);
        if (marker == std::string::npos) break;
        result += line.substr(i, marker + 2 - i);
        auto end = marker + 2;
        while (end < line.size() && isMarkerCharacter(line[end])) ++end;
        std::string reference = line.substr(marker + 2, end - marker - 2);
        int column = static_cast<int>(marker) + 1;
        // A marker that ends the line is a fault too, since no blank follows it. Its reference is
        // left out of the result.
        if (end >= line.size() || line[end] != ' ') {
            addFault(problems, at.file, at.line, column, "a marker ends with a blank: @&FIELD followed by ' '");
        } else if (reference.empty()) {
            // "@&" alone prints slot 0, as the engine defines it.
        } else if (isDigits(reference)) {
            if (!isPrintableSlot(numericValue(reference), names.fieldCount()))
                addFault(problems, at.file, at.line, column, "marker @&" + reference + " names no field");
            // Digits are copied as written, so leading zeros and the marker's width are kept.
            result += reference;
        } else {
            auto number = names.absolute({reference, {at.file, at.line, column}}, names.fieldCount(), problems);
            std::string digits = std::to_string(number.value_or(0));
            // The larger of the two lengths is used, so a number longer than its name is not cut:
            // field 123 named A1 takes three characters and moves the rest by one.
            result += zeroPadded(number.value_or(0), static_cast<int>(std::max(digits.size(), reference.size())));
        }
        // The scan goes on at the character after the reference, so the closing blank is copied
        // with the next piece.
        i = end;
    }
    return result + line.substr(std::min(i, line.size()));
}

}  // namespace

CompiledPrint resolvePrint(const PrintSource& print, const FieldNames& names, Problems& problems) {
    CompiledPrint compiled{print.choice, {}};
    // Each line needs its place at the same index, so that faults point at the template line.
    for (std::size_t k = 0; k < print.lines.size(); ++k)
        compiled.lines.push_back(resolveLine(print.lines[k], print.linePlaces[k], names, problems));
    return compiled;
}

void resolvePrints(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems) {
    for (const auto& print : source.prints) data.prints.push_back(resolvePrint(print, names, problems));
}

}  // namespace tov::datatool
