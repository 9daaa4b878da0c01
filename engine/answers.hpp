#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov {

// The answer of every field, indexed by field number, empty when unanswered. Slots 0 to 971
// always exist (the answer transfer uses 1-971 as a buffer; 606-610 hold derived values),
// and so does fieldCount + 1, the failure tally of the check passes. Numbers come from
// data files, so a read outside the table gives an empty answer and a write outside it
// is dropped: no data set can make the engine reach past the table.
class Answers {
public:
    static constexpr int kMinimumSlots = 972;

    Answers() : slots_(kMinimumSlots) {}

    // Room for slots 0 .. max(971, lastSlot).
    void reserveThrough(int lastSlot);

    const std::string& operator[](int slot) const;
    void set(int slot, std::string text);
    void clear(int slot) { set(slot, {}); }
    bool filled(int slot) const { return !(*this)[slot].empty(); }
    int size() const { return static_cast<int>(slots_.size()); }
    bool contains(int slot) const { return slot >= 0 && slot < size(); }

private:
    std::vector<std::string> slots_;
};

}  // namespace tov
