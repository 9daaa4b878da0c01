#pragma once

#include <optional>

#include "console/keys.hpp"
#include "engine/engine.hpp"

namespace tov {

Step idleScreen(Engine& e);

// One poll of a loop that waits for keys while the idle time runs: nothing once the applicant
// has been away longer than idleLimit; otherwise the key, or "" after sleeping until a key
// came or the idle time ran out.
std::optional<console::Key> pollKeyBeforeIdle(Engine& e);

// Counts a key the applicant pressed (the gates that wait for a key look at the count).
void noteKey(Engine& e);

// Reads one key for a yes/no question (folded with upperCaseKey); the idle rule does not apply.
console::Key readAnswerKey(Engine& e);
// The same for the answer to the question on the message line, with the cursor after it.
console::Key readQuestionKey(Engine& e);
// "N" or Escape declines a question (the key read by readAnswerKey).
inline bool declines(const console::Key& answer) {
    return answer == "N" || answer == console::Key(1, console::ascii::Escape);
}

}  // namespace tov
