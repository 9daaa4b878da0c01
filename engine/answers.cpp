/*
 * Grows the answer table and range-checks each read and write by slot.
 */
#include "engine/answers.hpp"

namespace tov {

namespace {
// Outlives the call, because operator[] returns a reference to it.
const std::string kEmpty;
}

void Answers::reserveThrough(int lastSlot) {
    // Never shrinks; from 972 slots, lastSlot 1000 gives 1001.
    if (lastSlot >= size()) slots_.resize(static_cast<std::size_t>(lastSlot) + 1);
}

const std::string& Answers::operator[](int slot) const {
    return contains(slot) ? slots_[static_cast<std::size_t>(slot)] : kEmpty;
}

void Answers::set(int slot, std::string text) {
    if (contains(slot)) slots_[static_cast<std::size_t>(slot)] = std::move(text);
}

}  // namespace tov
