// The common-order map, the CHECK1 field numbers and a saved application.
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// Without a map file, slots 1 to savedFieldCount hold their own number and the slots above stay 0.
std::vector<int> identityMap() {
    std::vector<int> map(commonSlotCount, 0);
    for (int slot = 1; slot <= savedFieldCount; ++slot) map[slot - 1] = slot;
    return map;
}

std::vector<int> resolveMap(const DataSetSource& source, const FieldNames& names, Problems& problems) {
    if (!source.hasMap) return identityMap();
    std::vector<int> map(commonSlotCount, 0);
    for (const auto& line : source.map) {
        auto field = names.absolute(line.firstField, commonSlotCount, problems);
        // A line whose field cannot be resolved leaves its slots as they were, and the following
        // lines are still read.
        if (!field) continue;
        // Slots and fields advance together: slots 10 to 12 with first field 40 hold 40, 41 and
        // 42. Where two lines cover a slot, the later one wins.
        for (int slot = line.firstSlot; slot <= line.lastSlot; ++slot)
            map[slot - 1] = *field + (slot - line.firstSlot);
        if (*field + (line.lastSlot - line.firstSlot) > commonSlotCount)
            addFault(problems, line.place.file, line.place.line, 1, "the range runs past field 971");
    }
    return map;
}

}  // namespace

void resolveMapAndAnswers(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data,
                          Problems& problems) {
    data.map = resolveMap(source, names, problems);
    for (const auto& entry : source.checks.check1) {
        auto a = names.absolute(entry.a, 99, problems);
        auto b = names.absolute(entry.b, 99, problems);
        // Two field numbers are packed into one as a * 100 + b, so 7 and 12 give 712. The second
        // must stay below 100 for the pair to remain readable.
        data.check1Fields.push_back({entry.code, a.value_or(0) * 100 + b.value_or(0)});
    }
    data.hasAnswers = source.hasAnswers;
    // One element more than there are slots lets a field number be the index directly, without
    // subtracting 1.
    data.answers.assign(commonSlotCount + 1, "");
    for (const auto& line : source.answers) {
        auto field = names.absolute(line.field, savedFieldCount, problems);
        if (field) data.answers[*field] = line.answer;
    }
}

}  // namespace tov::datatool
