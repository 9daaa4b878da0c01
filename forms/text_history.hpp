#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "forms/text_change.hpp"

namespace tov::forms {

// Where the cursor and the other end of the marked text stand.
struct TextMarks {
    std::size_t cursor = 0;
    std::optional<std::size_t> anchor;
};

// One step back: the change, and the marks before and after it.
struct TextStep {
    TextChange change;
    TextMarks before;
    TextMarks after;
    std::uint64_t version = 0;   // of the text the step leaves
};

// The changes of a text that can be undone and redone, the oldest dropped first once there are
// more than kMostSteps of them or they hold more than kMostBytes characters. Every text the
// history leads to has a version number, so a text that comes back (by undoing to it) is known
// for the same as before.
class TextHistory {
public:
    static constexpr std::size_t kMostSteps = 10'000;
    static constexpr std::size_t kMostBytes = 16u << 20;

    // A change just made. With `joins`, it goes on the step before (typing a word, a run of
    // Backspace) when it continues that step.
    void record(const TextChange& change, const TextMarks& before, const TextMarks& after, bool joins);
    void breakJoin() { joinable_ = false; }   // the next change starts a step of its own
    void clear();

    const TextStep* undo();   // the step to take back, or nothing
    const TextStep* redo();   // the step to make again, or nothing
    std::uint64_t version() const { return done_ == 0 ? baseVersion_ : steps_[done_ - 1].version; }

private:
    bool continues(const TextChange& change) const;
    void dropOldest();

    std::deque<TextStep> steps_;
    std::size_t done_ = 0;             // steps_[0, done_) are in the text, the rest undone
    std::size_t bytes_ = 0;            // characters the steps hold
    std::uint64_t baseVersion_ = 0;    // of the text before the oldest step
    std::uint64_t lastVersion_ = 0;    // the last number given
    bool joinable_ = false;
};

}  // namespace tov::forms
