/*
 * Keeps the steps in one sequence cut at done_: undo moves the cut back over a step and hands it
 * out, redo hands out the step at the cut and moves past it. Recording a change drops what lies
 * beyond the cut, then merges the change into the last step or appends it. The pointers handed out
 * lead into steps_, so use them before the next change is recorded or the history cleared.
 */
#include "forms/text_history.hpp"

namespace tov::forms {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
std::size_t sizeOf(const TextChange& change) { return change.removed.size() + change.inserted.size(); }

}  // namespace

// Typing goes on where it stopped, and a new word (a letter after a blank) starts a new step;
// Backspace takes the character before the run, Del the one where the run stands.
bool TextHistory::continues(const TextChange& change) const {
    if (!joinable_ || done_ == 0) return false;
    const TextChange& last = steps_[done_ - 1].change;
    const bool typing = change.removed.empty() && change.inserted.size() == 1;
    // Typing "a b" makes two steps, "a " and "b": the blank joins the letter before it, the letter
    // after the blank does not join.
    if (typing && last.removed.empty() && !last.inserted.empty() && change.at == last.insertedEnd())
        return !(isBlank(last.inserted.back()) && !isBlank(change.inserted[0]));
    const bool erasing = change.inserted.empty() && !change.removed.empty() && last.inserted.empty();
    return erasing && (change.removedEnd() == last.at || change.at == last.at);
}

void TextHistory::record(const TextChange& change, const TextMarks& before, const TextMarks& after, bool joins) {
    const bool joined = joins && continues(change);
    // The undone steps must be counted off before the erase; after it the last done step is
    // steps_.back(), which the join relies on.
    for (auto undone = steps_.begin() + static_cast<std::ptrdiff_t>(done_); undone != steps_.end(); ++undone)
        bytes_ -= sizeOf(undone->change);
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());   // no redo past a change
    if (joined) {
        TextStep& last = steps_.back();
        // Backspacing "t" at 2 and then "a" at 1 gives one step that removed "at" at 1; Del and
        // typing append instead.
        if (change.inserted.empty() && change.removedEnd() == last.change.at) {   // Backspace
            last.change.removed.insert(0, change.removed);
            last.change.at = change.at;
        } else {
            last.change.removed += change.removed;
            last.change.inserted += change.inserted;
        }
        last.after = after;
        last.version = ++lastVersion_;
        bytes_ += sizeOf(change);
    } else {
        steps_.push_back({change, before, after, ++lastVersion_});
        bytes_ += sizeOf(change);
    }
    done_ = steps_.size();
    joinable_ = joins;
    while (steps_.size() > kMostSteps || (bytes_ > kMostBytes && steps_.size() > 1)) dropOldest();
}

void TextHistory::dropOldest() {
    // The text with the oldest step done is now the earliest that undo can reach.
    baseVersion_ = steps_.front().version;
    bytes_ -= sizeOf(steps_.front().change);
    steps_.pop_front();
    --done_;
}

void TextHistory::clear() {
    // Read before the steps go, so the text keeps its version; lastVersion_ stays, so no number is
    // given twice.
    baseVersion_ = version();
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
    joinable_ = false;
}

const TextStep* TextHistory::undo() {
    joinable_ = false;
    if (done_ == 0) return nullptr;
    return &steps_[--done_];
}

const TextStep* TextHistory::redo() {
    joinable_ = false;
    if (done_ == steps_.size()) return nullptr;
    return &steps_[done_++];
}

}  // namespace tov::forms
