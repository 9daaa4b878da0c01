// Field numbers the program gives a meaning of its own: a field there that is not made for it
// has its answer written over by the program.
#include "tools/tovdata/fixed_field_numbers.hpp"

#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

constexpr int kAidSummary = 391, kCitizenshipSummary = 392;
constexpr int kFirstTwoValueList = 94, kLastTwoValueList = 97, kSecondValueOffset = 299;

bool filledByTheProgram(const CompiledField& field) { return field.type == "24"; }

}  // namespace

void noteFixedFieldNumber(const CompiledDataSet& data, int number, const SourcePlace& at, Problems& problems) {
    const CompiledField& field = data.fields[static_cast<std::size_t>(number - 1)];
    if (filledByTheProgram(field)) return;
    if (number == kAidSummary || number == kCitizenshipSummary)
        addNote(problems, at.file, at.line, 0,
                "field " + std::to_string(number) + " is written by the program when printing (" +
                    (number == kAidSummary ? "from field 92" : "from fields 42 and 45") +
                    "): make it type 24, or move this field");
    const int list = number - kSecondValueOffset;
    if (list >= kFirstTwoValueList && list <= kLastTwoValueList && data.fields.size() >= static_cast<std::size_t>(list) &&
        data.fields[static_cast<std::size_t>(list - 1)].type == "60")
        addNote(problems, at.file, at.line, 0,
                "the pick list of field " + std::to_string(list) + " writes its second value into field " +
                    std::to_string(number) + ": make it type 24, or move this field");
}

}  // namespace tov::datatool
