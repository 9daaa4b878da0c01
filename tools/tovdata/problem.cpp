/*
 * Formats a problem as text and tells faults from notes; a list that is empty or holds only notes
 * has no errors.
 */
#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

std::string describe(const Problem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    // A column is shown only beside a line number.
    if (problem.line > 0 && problem.column > 0) text += ":" + std::to_string(problem.column);
    return text + (problem.note ? ": note: " : ": ") + problem.message;
}

bool hasErrors(const Problems& problems) {
    for (const Problem& problem : problems)
        if (!problem.note) return true;
    return false;
}

}  // namespace tov::datatool
